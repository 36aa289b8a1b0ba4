#pragma once
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORITypedList.h"

inline constexpr IID IID_QORIKOVCaptureList = QORNamedIID("QORIKOVCaptureList");

// A list of captures of the annotation product. The list made by QORCreateQORIKOVCaptureList
// also answers QORIDAKCaptureList over the same items.
class QOR_PLATFORM_API QORIKOVCaptureList : public QORITypedList<QORIKOVCapture> {
  QOR_INTERFACE(QORIKOVCaptureList)
};
using QORIKOVCaptureList_var = QORVar<QORIKOVCaptureList>;

QOR_PLATFORM_API HRESULT QORCreateQORIKOVCaptureList(QORIKOVCaptureList** list);
