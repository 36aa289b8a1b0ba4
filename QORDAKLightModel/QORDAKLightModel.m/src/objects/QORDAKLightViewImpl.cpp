#include "QORDAKLightViewImpl.h"

#include "QORDAKLightView.h"
#include "QORDAKLightNewInstance.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightViewImpl, QORTypeOfClass::CodeExtension, QORBaseUnknown::MetaObject(), "QORDAKLightView")
QOR_TIE(QORICreateInstance, QORDAKLightViewImpl)

HRESULT QORDAKLightViewImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightView>(out); }
