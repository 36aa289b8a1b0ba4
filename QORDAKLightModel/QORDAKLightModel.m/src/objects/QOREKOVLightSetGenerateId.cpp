/*
 * Registers the extension that refuses identifiers for light sets.
 */
#include "QOREKOVLightSetGenerateId.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightSetGenerateId, QORTypeOfClass::CodeExtension, "QORDAKLightSet")
QOR_LTIE(QORIKOVGenerateId, QOREKOVLightSetGenerateId)
