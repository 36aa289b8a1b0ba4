#pragma once
#include "framework/QORPlatformExport.h"

// Registers the outside components that generation calls, served over the full model: annotation
// services (component 0), view services (component 45), constructed-geometry services (component
// 40), camera services (component 64) and the section operator ("QORKOVOperatorSect"); or, with
// false, removes the numbered ones (the operator stays made by name). Tests and the demonstration
// call it.
QOR_PLATFORM_API void QORRegisterFullModelComponents(bool registered = true);
