/*
 * Gives the capture list its own IID over the common typed list. Items are typed QORBaseUnknown,
 * so the element type alone does not promise a capture.
 */
#pragma once
#include "annotations/QORITypedList.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKCaptureList = QORNamedIID("QORIDAKCaptureList");

// A list of captures seen as plain objects.
class QOR_PLATFORM_API QORIDAKCaptureList : public QORITypedList<QORBaseUnknown> {
  QOR_INTERFACE(QORIDAKCaptureList)
};
using QORIDAKCaptureList_var = QORVar<QORIDAKCaptureList>;

QOR_PLATFORM_API HRESULT QORCreateQORIDAKCaptureList(QORIDAKCaptureList** list);
