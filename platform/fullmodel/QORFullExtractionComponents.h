#pragma once
#include "framework/QORPlatformExport.h"

// Registers the outside components that the full-model extraction calls, served over the full
// model: "QOREDAKISOSpecServices" (QORFullISOSpecServices), "QORDAKServicesImpl"
// (QORFullDAKServices), "QORDAKAnnotationServices" (QORFullAnnotationServices), "QORKOVIDServices"
// (QORFullKOVIDServices), and the geometry-path services as component 1 of both frameworks
// (QORFullGeomPathServices). With false they are all withdrawn: the named ones then fail to be
// made, the numbered ones are removed.
QOR_PLATFORM_API void QORRegisterFullModelExtractionComponents(bool registered = true);
// Withdraws (or gives back) one of the named components above, so that making it fails.
QOR_PLATFORM_API void QORSetFullModelComponentAvailable(const char* name, bool available);
