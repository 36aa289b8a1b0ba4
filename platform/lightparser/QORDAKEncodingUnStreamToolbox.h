#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"
#include "visualization/QORStreamer.h"

// Reads back the compressed light-model stream that the module's stream toolbox writes into a
// streamer (ints through QORStreamer::WriteInt, byte runs as given):
//
//   version block (absent when "QOR_KOV_OLD_DOM_STREAM_UNSTREAM" is set, as for the writer):
//     N   fallback text length      C   fallback compressed size      C bytes of fallback data
//     V   version
//   L   length of the UTF-8 light-model XML      CL  compressed length      CL bytes of data
//
// The block's fallback text must inflate to its announced length.
// Every length is checked against what remains in the streamer and against sane bounds before
// anything is allocated, and the data is inflated into exactly L bytes.
class QOR_PLATFORM_API QORDAKEncodingUnStreamToolbox {
 public:
  // Largest light-model text accepted, in bytes.
  static constexpr int kMaxLength = 1 << 30;

  // From the streamer's position: the compressed data in a new buffer (malloc, freed by the caller
  // with free()), its UTF-8 length, its compressed length and the version (-1 without a block).
  // E_FAIL, with nothing allocated and the position restored, for a truncated or lying stream.
  static HRESULT ReadCompressedStringBufferFromStreamer(QORStreamer* streamer, char** buffer, int* length,
                                                        int* compressedLength, int* version);
  // The light-model text held in the buffer, with the three ints that
  // ReadCompressedStringBufferFromStreamer gave (the version is not needed to read it). The data
  // is inflated and turned from UTF-8 into the UTF-16 of the text in one pass, a run at a time,
  // so no whole UTF-8 copy of the text is held beside it. E_FAIL for a corrupt block, a length
  // that does not match, text that is not UTF-8 or an empty text; the text is untouched then.
  static HRESULT UnCompressStringStreamFromStringBuffer(const char* buffer, int length, int compressedLength,
                                                        int version, QORUnicodeString& text);
};
