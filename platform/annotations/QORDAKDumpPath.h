#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"

class QORPathElement;

// Writes a path element to the error output, one line per element from the top down: its alias
// (QORIAlias, "?" without one) and the address of its implementation. `options` is the framework's
// and 0 here. E_FAIL for a null path.
QOR_PLATFORM_API HRESULT QORDAKDumpPath(QORPathElement* path, int options);
