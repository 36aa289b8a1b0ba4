#include "QORDAKLightModelImpl.h"

#include "lightkernel/QORDAKLightDAK.h"
#include "QORDAKLightNewInstance.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightModelImpl, QORTypeOfClass::CodeExtension, "QORDAKLightDAK")
QOR_TIE(QORICreateInstance, QORDAKLightModelImpl)

HRESULT QORDAKLightModelImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightDAK>(out); }
