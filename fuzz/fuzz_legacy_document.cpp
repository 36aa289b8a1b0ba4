// The legacy light-model document reader on any document: the bytes as the XML document (stored
// as hexadecimal text, as the format keeps it) and as the stored text itself, in a container of
// the version the seeds' root carries.
#include <cstdint>
#include <memory>
#include <string>

#include "../tests/support/QORDAKLightServicesTestAccess.h"
#include "QORFuzzQuiet.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "product/QORIProductRep.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORStreamer.h"

namespace {

// A representation for the set to stand for.
class Representation final : public QORIProductRep {
 private:
  ~Representation() override = default;
};

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 0x0F];
  }
  return text;
}

void ReadOnce(const std::string& stored) {
  QORQVRContainer container("G1G2_HBQ", std::make_shared<QORQVRContainerData>());
  container.SetVersion(51200);
  QORStreamer* streamer = container.CreateChildContainer("QORDAKModelCont")->GetStreamer();
  streamer->WriteString(stored.data(), stored.size());
  QORDAKLightServices services;
  QORIDAKLightSet* set = nullptr;
  QORDAKLightServicesTestAccess::GenerateWithOldParser(services, QORMake<Representation>(), nullptr, &container, &set);
  if (set) set->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadOnce(Hex(bytes));
  ReadOnce(bytes);
  return 0;
}
