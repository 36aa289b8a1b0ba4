// The scene-graph reader on any bytes. Most inputs would stop at the header's length or check: the
// input's own payload length and CRC-32 are written into its header first (an input of a header's
// size or more), so that the reader goes on into the nodes; the magic, version and the rest stay
// the fuzzer's.
#include <zlib.h>

#include <cstdint>
#include <vector>

#include "QORFuzzQuiet.h"
#include "visualization/QORReadSceneGraph.h"
#include "visualization/QORWriteSceneGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + size);
  if (bytes.size() >= QOR_SCENE_GRAPH_HEADER_SIZE) {
    const std::size_t payload = bytes.size() - QOR_SCENE_GRAPH_HEADER_SIZE;
    for (std::size_t i = 0; i < 4; ++i) bytes[16 + i] = static_cast<std::uint8_t>(payload >> (8 * i));
    uLong crc = crc32(0L, bytes.data(), 20);
    crc = crc32(crc, bytes.data() + QOR_SCENE_GRAPH_HEADER_SIZE, static_cast<uInt>(payload));
    for (std::size_t i = 0; i < 4; ++i) bytes[20 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
  }
  QORRep_ptr rep;
  QORSceneGraphHeader header;
  QORReadSceneGraph(bytes.data(), bytes.size(), rep, &header);
  return 0;
}
