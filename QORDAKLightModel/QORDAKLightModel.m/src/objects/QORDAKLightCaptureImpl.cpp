/*
 * Registers a code extension on the late type QORDAKLightCapture whose QORICreateInstance makes
 * new kernel captures through the shared template.
 */
#include "QORDAKLightCaptureImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightCapture.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightCaptureImpl, QORTypeOfClass::CodeExtension, "QORDAKLightCapture")
QOR_TIE(QORICreateInstance, QORDAKLightCaptureImpl)

HRESULT QORDAKLightCaptureImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightCapture>(out); }
