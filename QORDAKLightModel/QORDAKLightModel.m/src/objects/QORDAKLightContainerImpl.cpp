#include "QORDAKLightContainerImpl.h"

#include "lightkernel/QORDAKLightContainer.h"
#include "QORDAKLightNewInstance.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightContainerImpl, QORTypeOfClass::CodeExtension, "QORDAKLightContainer")
QOR_TIE(QORICreateInstance, QORDAKLightContainerImpl)

HRESULT QORDAKLightContainerImpl::CreateInstance(void** out) {
  return QORDAKLightNewInstance<QORDAKLightContainer>(out);
}
