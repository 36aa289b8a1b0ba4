// The unstream toolbox on any streamer content, with and without the version block expected.
#include <cstdlib>
#include <vector>

#include "QORFuzzQuiet.h"
#include "lightparser/QORDAKEncodingUnStreamToolbox.h"

namespace {
// Runs the two stages in sequence: the length, compression and version values read from the
// streamer go unchanged into the decoding. A failed read ends the run before any decoding.
void ReadOnce(const std::vector<std::uint8_t>& bytes) {
  QORStreamer streamer(bytes);
  char* buffer = nullptr;
  int length = 0, compressed = 0, version = 0;
  if (FAILED(QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(&streamer, &buffer, &length,
                                                                                   &compressed, &version)))
    return;
  QORUnicodeString text;
  QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(buffer, length, compressed, version, text);
  std::free(buffer);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  // The variable belongs to the whole process, so it is cleared first to keep an inherited value
  // out of the first pass, and again after the second.
  unsetenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM");
  ReadOnce(bytes);
  setenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM", "1", 1);
  ReadOnce(bytes);
  unsetenv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM");
  return 0;
}
