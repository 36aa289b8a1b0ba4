#pragma once
#include <cstddef>

#include "framework/QORPlatformExport.h"

// The system's zlib services, with zlib's own meaning: the bound of the compressed size of
// `sourceLength` bytes, and compress2 at `level` (0 to 9) into `destination`, whose size goes in
// through *destinationLength and the compressed size comes out. A negative result is a failure
// (zlib's code), 0 success.
QOR_PLATFORM_API unsigned long QORSysCompressBound(unsigned long sourceLength);
QOR_PLATFORM_API int QORSysCompress2(const char* source, unsigned long sourceLength, int level, char* destination,
                                     unsigned long* destinationLength);
