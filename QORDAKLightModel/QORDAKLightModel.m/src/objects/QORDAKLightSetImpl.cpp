/*
 * Attaches to the late type QORDAKLightSet the QORICreateInstance that builds an empty-handed
 * caller a kernel set.
 */
#include "QORDAKLightSetImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightSet.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightSetImpl, QORTypeOfClass::CodeExtension, "QORDAKLightSet")
QOR_TIE(QORICreateInstance, QORDAKLightSetImpl)

HRESULT QORDAKLightSetImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightSet>(out); }
