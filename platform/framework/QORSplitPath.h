#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

// Splits a path at its last separator ('/' or '\\') into its directory and its file name. The
// directory is written first, so a caller that passes one string for both gets the file name.
QOR_PLATFORM_API void QORSplitPath(const QORUnicodeString& path, QORUnicodeString& directory,
                                   QORUnicodeString& fileName);
