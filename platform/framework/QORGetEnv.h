#pragma once
#include "framework/QORPlatformExport.h"

// The value of an environment variable, read now, or null when it is not set.
QOR_PLATFORM_API const char* QORGetEnv(const char* name);
