#include "QORDAKLightCaptureImpl.h"

#include "lightkernel/QORDAKLightCapture.h"
#include "QORDAKLightNewInstance.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightCaptureImpl, QORTypeOfClass::CodeExtension, "QORDAKLightCapture")
QOR_TIE(QORICreateInstance, QORDAKLightCaptureImpl)

HRESULT QORDAKLightCaptureImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightCapture>(out); }
