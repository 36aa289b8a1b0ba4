#include "QOREKOVLightComplementaryFeature.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightComplementaryFeature, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightDAK")
QOR_TIE(QORIKOVComplementaryFeature, QOREKOVLightComplementaryFeature)
