/*
 * Registers the extension for light annotations; the shared template does the reading.
 */
#include "QOREKOVLightComplementaryFeature.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightComplementaryFeature, QORTypeOfClass::DataExtension, "QORDAKLightDAK")
QOR_TIE(QORIKOVComplementaryFeature, QOREKOVLightComplementaryFeature)
