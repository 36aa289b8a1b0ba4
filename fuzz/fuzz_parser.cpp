// The parser module on any text, in both light-model formats and both flags.
#include <string>

#include "QORFuzzQuiet.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  QORUnicodeString text{std::string_view(bytes)};
  for (unsigned char flag : {0, 1}) {
    // A new parser and a null set for each flag, so the second pass inherits nothing from the
    // first.
    QORDAKLightParserUtil parser;
    QORIDAKLightSet* set = nullptr;
    parser.GenerateLightModelFromBase(text, nullptr, set, flag, nullptr, 0, 0);
    if (set) set->Release();
  }
  QORDAKLightParserUtil parser;
  QORIDAKLightSet* set = nullptr;
  // Only a pointer is passed here, so the text ends at the first zero byte, whereas the passes
  // above get the full length.
  parser.GenerateLightModel(bytes.c_str(), nullptr, &set);
  if (set) set->Release();
  return 0;
}
