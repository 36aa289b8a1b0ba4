// The attribute-string reader on any text: two bytes of type code, then the text as UTF-8.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QORDAKLightAttributeReader.h"
#include "QORDAKLightAttributeRecord.h"
#include "QORFuzzQuiet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The text may be empty, but both bytes of the type code must be there.
  if (size < 2) return 0;
  // Low byte first: 0x2C 0x01 makes 300, which the modulo below folds to type 20, inside the range
  // 0 to 69.
  const auto type = static_cast<unsigned short>(data[0] | data[1] << 8);
  const QORUnicodeString text(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
  QORDAKLightAttributeRecord record;
  QORDAKLightAttributeReader::Decode(type % 70, text, record, nullptr);
  int position = 0;
  // Runs on the record Decode has just filled, so it also meets whatever that call left there.
  QORDAKLightAttributeReader::DecodeToleranceZone(text, position, record);
  int value = 0;
  QORDAKLightAttributeReader::ReadRoughnessFirstValue(text, &value);
  QORDAKLightAttributeReader::ReadRoughnessSecondValue(text, &value);
  QORUnicodeString piece;
  // The first byte is used again as a selector from 0 to 7; 0x2C gives 4.
  QORDAKLightAttributeReader::ReadRoughnessText(text, data[0] % 8, &piece);
  QORDAKLightAttributeReader::ReadSecondText(text, &piece);
  QORDAKLightAttributeReader::ReadTargetDatumIndex(text);
  QORDAKLightAttributeReader::ReadDatumTargetIndexes(text);
  QORDAKLightAttributeReader::ReadBasicDimLinks(text);
  QORDAKLightAttributeReader::ReadURLs(text);
  return 0;
}
