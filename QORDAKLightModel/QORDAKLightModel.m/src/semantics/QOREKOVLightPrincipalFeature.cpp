#include "QOREKOVLightPrincipalFeature.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightPrincipalFeature, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightDAK")
QOR_TIE(QORIKOVPrincipalFeature, QOREKOVLightPrincipalFeature)
