/*
 * Gives the late type QORDAKLightDAK its instance creator, which makes the kernel object through
 * the shared template.
 */
#include "QORDAKLightModelImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightDAK.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightModelImpl, QORTypeOfClass::CodeExtension, "QORDAKLightDAK")
QOR_TIE(QORICreateInstance, QORDAKLightModelImpl)

HRESULT QORDAKLightModelImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightDAK>(out); }
