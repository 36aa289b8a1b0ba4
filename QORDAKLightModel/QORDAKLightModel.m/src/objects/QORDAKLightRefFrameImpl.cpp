/*
 * Hooks an instance creator onto the late type QORDAKLightRefFrame; null and memory handling are
 * left to the shared template.
 */
#include "QORDAKLightRefFrameImpl.h"

#include "QORDAKLightNewInstance.h"
#include "lightkernel/QORDAKLightRefFrame.h"

QOR_IMPLEMENT_EXTENSION(QORDAKLightRefFrameImpl, QORTypeOfClass::CodeExtension, "QORDAKLightRefFrame")
QOR_TIE(QORICreateInstance, QORDAKLightRefFrameImpl)

HRESULT QORDAKLightRefFrameImpl::CreateInstance(void** out) { return QORDAKLightNewInstance<QORDAKLightRefFrame>(out); }
