/*
 * Equips the late type QORDAKLightView with an instance creator that passes straight on to the
 * shared template.
 */
#include "QORDAKLightViewImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightView.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightViewImpl, QORTypeOfClass::CodeExtension, "QORDAKLightView")
QOR_TIE(QORICreateInstance, QORDAKLightViewImpl)

HRESULT QORDAKLightViewImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightView>(out); }
