/*
 * Lets a caller that knows only the late type name obtain a new light identifier services object
 * through QORICreateInstance.
 */
#include "QORLightKOVIDServicesImpl.h"

#include "QORDAKLightNewInstance.h"
#include "QORLightKOVIDServices.h"

QOR_IMPLEMENT_EXTENSION(QORLightKOVIDServicesImpl, QORTypeOfClass::CodeExtension, "QORLightKOVIDServices")
QOR_TIE(QORICreateInstance, QORLightKOVIDServicesImpl)

HRESULT QORLightKOVIDServicesImpl::CreateInstance(void** out) {
  return QORDAKLightNewInstance<QORLightKOVIDServices>(out);
}
