#pragma once
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"

class QORStreamer;

// The version block that goes in front of the compressed light-model stream (module-internal; the
// stream itself is described with QORDAKEncodingStreamToolbox):
//
//   N  int      byte length of the fallback text (plain ASCII, so also its character count)
//   C  int      size of the compressed fallback text
//      C bytes  the fallback text compressed by zlib at level 9
//   V  int      the version given by the writer's caller
//
// The fallback text is a whole light-model document holding one empty set named "Unsupported
// version of KOV data", so that a reader too old for the stream that follows still shows
// something sound. Ints are written with QORStreamer::WriteInt, byte runs as given.
class QORDAKVersioningStreamToolbox {
 public:
  QORDAKVersioningStreamToolbox() = delete;

  // The fallback text. 0, or E_UNEXPECTED (text untouched) when it cannot be made.
  static HRESULT GenerateUnsupportedVersionStream(QORUnicodeString& text);
  // Writes the version block. 0, or E_UNEXPECTED for a negative version, a null streamer or a
  // fallback text that cannot be made or compressed; nothing is written then.
  static HRESULT WriteVersionBlockToStreamer(int version, QORStreamer* streamer);
};
