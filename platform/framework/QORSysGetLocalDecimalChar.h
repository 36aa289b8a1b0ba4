#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"

// The decimal separator of the process's current C locale (what the host shows numbers with).
// S_OK with the separator, or E_FAIL (nothing written) for a null argument or a locale whose
// separator is not one character.
QOR_PLATFORM_API HRESULT QORSysGetLocalDecimalChar(char16_t* separator);
