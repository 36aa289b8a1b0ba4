#pragma once
#include "annotations/QORITypedList.h"
#include "ttrs/QORITTRS.h"

inline constexpr IID IID_QORITTRSList = QORNamedIID("QORITTRSList");

// A list of TTRS.
class QOR_PLATFORM_API QORITTRSList : public QORITypedList<QORITTRS> {
  QOR_INTERFACE(QORITTRSList)
};
using QORITTRSList_var = QORVar<QORITTRSList>;

// A new empty list, or a copy of `source` when one is given.
QOR_PLATFORM_API HRESULT QORCreateQORITTRSList(QORITTRSList* source, QORITTRSList** list);
inline HRESULT QORCreateQORITTRSList(QORITTRSList** list) { return QORCreateQORITTRSList(nullptr, list); }
