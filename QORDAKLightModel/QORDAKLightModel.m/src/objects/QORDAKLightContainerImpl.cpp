/*
 * Ties QORICreateInstance to the late type QORDAKLightContainer, so that asking it for an instance
 * yields a new kernel container.
 */
#include "QORDAKLightContainerImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightContainer.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightContainerImpl, QORTypeOfClass::CodeExtension, "QORDAKLightContainer")
QOR_TIE(QORICreateInstance, QORDAKLightContainerImpl)

HRESULT QORDAKLightContainerImpl::CreateInstance(void** out) {
  return QORDAKLightNewInstance<QORDAKLightContainer>(out);
}
