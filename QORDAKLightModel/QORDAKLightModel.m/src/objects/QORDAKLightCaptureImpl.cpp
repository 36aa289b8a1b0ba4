#include "QORDAKLightCaptureImpl.h"

#include "lightkernel/QORDAKLightCapture.h"
#include "QORDAKLightNewInstance.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightCaptureImpl, QORTypeOfClass::CodeExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightCapture")
QOR_TIE(QORICreateInstance, QORDAKLightCaptureImpl)

HRESULT QORDAKLightCaptureImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightCapture>(out); }
