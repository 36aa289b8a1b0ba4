/*
 * Registers the extension for light annotations; the shared template does the reading.
 */
#include "QOREKOVLightPrincipalFeature.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightPrincipalFeature, QORTypeOfClass::DataExtension, "QORDAKLightDAK")
QOR_TIE(QORIKOVPrincipalFeature, QOREKOVLightPrincipalFeature)
