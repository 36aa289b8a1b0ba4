// The scene-graph reader on any bytes.
#include "visualization/QORReadSceneGraph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QORRep_ptr rep;
  QORSceneGraphHeader header;
  QORReadSceneGraph(data, size, rep, &header);
  return 0;
}
