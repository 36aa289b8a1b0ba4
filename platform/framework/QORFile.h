#pragma once
#include <cstddef>

#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

// The system's file services: a handle is a non-negative number, every operation answers a
// negative value on failure. Paths are wide texts, written to the system in UTF-8.
QOR_PLATFORM_API int QORFOpen(const QORUnicodeString& path, const char* mode, unsigned int* handle);
// Writes `count` bytes; *written receives the count actually written.
QOR_PLATFORM_API int QORFWrite(unsigned int handle, const void* bytes, std::size_t count, std::size_t* written);
QOR_PLATFORM_API int QORFClose(unsigned int handle);
