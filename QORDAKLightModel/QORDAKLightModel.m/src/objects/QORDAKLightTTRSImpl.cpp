/*
 * Supplies QORICreateInstance for the late type QORDAKLightTTRS, with the shared template doing
 * the making and the checks.
 */
#include "QORDAKLightTTRSImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightTTRS.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightTTRSImpl, QORTypeOfClass::CodeExtension, "QORDAKLightTTRS")
QOR_TIE(QORICreateInstance, QORDAKLightTTRSImpl)

HRESULT QORDAKLightTTRSImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightTTRS>(out); }
