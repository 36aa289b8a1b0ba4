#pragma once
#include <cstddef>

#include "framework/QORPlatformExport.h"

// Tells the system that a large buffer about to be filled is best backed by large pages: a
// document of many megabytes would otherwise be faulted in one small page at a time, which costs
// more than writing it. Only advice: the contents, the ownership and the release of the buffer
// are unchanged, and a system without large pages simply ignores it. Buffers below a few
// megabytes are left alone.
QOR_PLATFORM_API void QORAdviseLargeBuffer(void* buffer, std::size_t size) noexcept;
