#include "QOREKOVLightSetGenerateId.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightSetGenerateId, QORTypeOfClass::CodeExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightSet")
QOR_LTIE(QORIKOVGenerateId, QOREKOVLightSetGenerateId)
