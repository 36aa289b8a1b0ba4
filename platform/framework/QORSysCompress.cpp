/*
 * Passes compression on to zlib after checking the pointers.
 */
#include "framework/QORSysCompress.h"

#include <zlib.h>

unsigned long QORSysCompressBound(unsigned long sourceLength) { return compressBound(sourceLength); }

int QORSysCompress2(const char* source, unsigned long sourceLength, int level, char* destination,
                    unsigned long* destinationLength) {
  if (!destination || !destinationLength || (!source && sourceLength > 0)) return Z_STREAM_ERROR;
  // zlib works on a local size, so the caller's length stays unchanged on failure, such as
  // Z_BUF_ERROR when the destination is too small.
  uLongf size = *destinationLength;
  const int result = compress2(reinterpret_cast<Bytef*>(destination), &size, reinterpret_cast<const Bytef*>(source),
                               sourceLength, level);
  if (result == Z_OK) *destinationLength = size;
  return result;
}
