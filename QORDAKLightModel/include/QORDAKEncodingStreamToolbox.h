#pragma once
#include <cstddef>

#include "QORDAKLightModelExport.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"

class QORStreamer;

// The stream toolbox of the light model: the document text as UTF-8, compressed into a buffer,
// written into a streamer behind its version block, and written to a file for the debugging dump.
// Every buffer it hands out is allocated with malloc and belongs to the caller, who frees it with
// free(). Every operation answers 0, or E_UNEXPECTED with an assertion report; outputs are set only
// on success.
//
// The compressed light-model stream, as WriteCompressedStringBufferToStreamer writes it ("int": one
// QORStreamer::WriteInt, 4 bytes little-endian; "bytes": a run written as given):
//
//   #  field                     type     content
//   1  fallback length N         int      byte count of the fallback text (plain ASCII: also its
//                                         character count)
//   2  fallback size C           int      size of field 3
//   3  fallback data             C bytes  zlib compress2, level 9, of the N bytes of the fallback text:
//                                         a light-model document with one empty AnnotationSet named
//                                         "Unsupported version of KOV data", standard "ISO_3D",
//                                         parent standard "ISO", for readers too old for the data
//   4  version                   int      the version the caller gives (not negative)
//   5  length L                  int      byte count of the UTF-8 light-model XML
//   6  compressed length CL      int      size of field 7
//   7  data                      CL bytes zlib compress2 of the L bytes
//
// Fields 1 to 4 are the version block, written whole or not at all. While the environment variable
// "QOR_KOV_OLD_DOM_STREAM_UNSTREAM" is set the block is left out and the stream starts at field 5
// (the parser module's unstream toolbox reads it back under the same setting).
//
// No exception leaves it: memory that runs out is reported ("ON POINTER ") and answers 0x8000FFFF,
// with nothing handed out; a write into a streamer that memory refuses puts its position back.
class QOR_DAK_API QORDAKEncodingStreamToolbox {
 public:
  // The UTF-8 text compressed by zlib at `level` (0 to 9): the compressed bytes in a new buffer,
  // the UTF-8 byte count in *length and the compressed size in *compressedLength. E_UNEXPECTED for
  // an empty text, a level above 9, a null output or a compression failure.
  static HRESULT CompressStringStreamToStringBuffer(const QORUnicodeString& text, unsigned int level, char** buffer,
                                                    int* length, int* compressedLength);
  // The same for a text already in its UTF-8 bytes (`count` of them at `bytes`); E_UNEXPECTED also
  // for a null `bytes` or no bytes.
  static HRESULT CompressUTF8BufferToStringBuffer(const char* bytes, std::size_t count, unsigned int level,
                                                  char** buffer, int* length, int* compressedLength);
  // The UTF-8 bytes of the text in a new buffer of 4 bytes per character (room for any character)
  // and their count. E_UNEXPECTED for an empty text or a null output.
  static HRESULT ConvertStringStreamToUTF8Buffer(const QORUnicodeString& text, char** buffer, std::size_t* length);
  // Writes the stream above into the streamer: the version block unless the old form is asked for,
  // then `length`, `compressedLength` and the `compressedLength` bytes of the buffer. E_UNEXPECTED,
  // with nothing written, for a null buffer or streamer, a length or compressed length below 1, or
  // a version block that cannot be made (a negative version among them).
  static HRESULT WriteCompressedStringBufferToStreamer(const char* buffer, int length, int compressedLength,
                                                       int version, QORStreamer* streamer);
  // Writes the text as UTF-8 into the file at `path` (made anew). E_UNEXPECTED for an empty text or
  // path, or when the file cannot be opened, written in full or closed.
  static HRESULT WriteStringStreamToFileStream(const QORUnicodeString& text, const QORUnicodeString& path);
};
