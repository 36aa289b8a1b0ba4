#pragma once
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORITypedList.h"

inline constexpr IID IID_QORIDAKList = QORNamedIID("QORIDAKList");

// A list of annotation components (annotations, reference frames, sets in set lists).
class QOR_PLATFORM_API QORIDAKList : public QORITypedList<QORIDAKComponent> {
  QOR_INTERFACE(QORIDAKList)
};
using QORIDAKList_var = QORVar<QORIDAKList>;

// A new empty list, or a copy of `source` when one is given; E_FAIL when `list` is null.
QOR_PLATFORM_API HRESULT QORCreateQORIDAKList(QORIDAKList* source, QORIDAKList** list);
inline HRESULT QORCreateQORIDAKList(QORIDAKList** list) { return QORCreateQORIDAKList(nullptr, list); }
