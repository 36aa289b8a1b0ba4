/*
 * Gives lists of annotation views their own interface identifier over the shared typed-list
 * template, with two creation overloads.
 */
#pragma once
#include "annotations/QORIDAKView.h"
#include "annotations/QORITypedList.h"

inline constexpr IID IID_QORIDAKViewList = QORNamedIID("QORIDAKViewList");

// A list of annotation views.
class QOR_PLATFORM_API QORIDAKViewList : public QORITypedList<QORIDAKView> {
  QOR_INTERFACE(QORIDAKViewList)
};
using QORIDAKViewList_var = QORVar<QORIDAKViewList>;

QOR_PLATFORM_API HRESULT QORCreateQORIDAKViewList(QORIDAKViewList* source, QORIDAKViewList** list);
// For callers with no source list: passes null to the exported overload.
inline HRESULT QORCreateQORIDAKViewList(QORIDAKViewList** list) { return QORCreateQORIDAKViewList(nullptr, list); }
