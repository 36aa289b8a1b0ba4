#pragma once
#include <string>

#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

// The full path of a picture of the application's resources: the first of the image directories
// (those added at run time, then "resources/images" beside the platform library's directory or its
// parent) that holds a file of that name; the empty text when none does.
QOR_PLATFORM_API QORUnicodeString QORGetImagePathName(const char* name);
// Adds a directory searched before the default ones.
QOR_PLATFORM_API void QORAddImageDirectory(const std::string& directory);
