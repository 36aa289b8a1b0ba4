#pragma once
#include <cstddef>

#include "QORDAKLightModelExport.h"
#include "QORResult.h"
#include "QORUnicodeString.h"

// The stream toolbox of the light model: the document text as UTF-8, compressed into a buffer, and
// written to a file for the debugging dump. Every buffer it hands out is allocated with malloc and
// belongs to the caller, who frees it with free(). Every operation answers 0, or E_UNEXPECTED with
// an assertion report; outputs are set only on success.
class QOR_DAK_API QORDAKEncodingStreamToolbox {
 public:
  // The UTF-8 text compressed by zlib at `level` (0 to 9): the compressed bytes in a new buffer,
  // the UTF-8 byte count in *length and the compressed size in *compressedLength. E_UNEXPECTED for
  // an empty text, a level above 9, a null output or a compression failure.
  static HRESULT CompressStringStreamToStringBuffer(const QORUnicodeString& text, unsigned int level, char** buffer,
                                                    int* length, int* compressedLength);
  // The UTF-8 bytes of the text in a new buffer of 4 bytes per character (room for any character)
  // and their count. E_UNEXPECTED for an empty text or a null output.
  static HRESULT ConvertStringStreamToUTF8Buffer(const QORUnicodeString& text, char** buffer, std::size_t* length);
  // Writes the text as UTF-8 into the file at `path` (made anew). E_UNEXPECTED for an empty text or
  // path, or when the file cannot be opened, written in full or closed.
  static HRESULT WriteStringStreamToFileStream(const QORUnicodeString& text, const QORUnicodeString& path);
};
