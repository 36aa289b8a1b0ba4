#pragma once
#include "annotations/QORITypedList.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIUnknownList = QORNamedIID("QORIUnknownList");

// A list of any objects (the geometries of a capture, the part instances and bodies it hides).
class QOR_PLATFORM_API QORIUnknownList : public QORITypedList<QORBaseUnknown> {
  QOR_INTERFACE(QORIUnknownList)
};
using QORIUnknownList_var = QORVar<QORIUnknownList>;

// A new empty list, or a copy of `source` when one is given; E_FAIL when `list` is null.
QOR_PLATFORM_API HRESULT QORCreateQORIUnknownList(QORIUnknownList* source, QORIUnknownList** list);
inline HRESULT QORCreateQORIUnknownList(QORIUnknownList** list) { return QORCreateQORIUnknownList(nullptr, list); }
