// The streamer's reads, driven by the input itself, and the lightweight document's loading.
#include <cstdlib>
#include <vector>

#include "QORFuzzQuiet.h"
#include "visualization/QORLightweightDocument.h"
#include "visualization/QORStreamer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QORLightweightDocument_var document;
  QORLightweightDocument::LoadFromBytes(data, size, document);

  QORStreamer streamer(std::vector<std::uint8_t>(data, data + size));
  // Each step reads what the byte at the position asks for, until a read fails.
  for (int step = 0; step < 64 && streamer.Remaining() > 0; ++step) {
    std::int32_t value = 0;
    char run[16];
    char* text = nullptr;
    HRESULT hr = E_FAIL;
    switch (data[streamer.GetPosition()] % 4) {
      case 0:
        hr = streamer.ReadInt(&value);
        break;
      case 1:
        hr = streamer.ReadChar(run, data[streamer.GetPosition()] % sizeof run);
        break;
      case 2:
        hr = streamer.ReadString(&text);
        std::free(text);
        break;
      default:
        hr = streamer.SetPosition(streamer.GetPosition() + 1 + data[streamer.GetPosition()] % 7);
        break;
    }
    if (FAILED(hr)) break;
  }
  return 0;
}
