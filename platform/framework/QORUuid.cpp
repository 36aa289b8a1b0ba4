/*
 * Fills an identifier with two 64-bit random draws, stamps the version and variant bits, and
 * prints its bytes in storage order as hex text.
 */
#include "framework/QORUuid.h"

#include <cstdio>
#include <cstring>
#include <random>

QORUuid::QORUuid(const std::uint8_t (&bytes)[16]) { std::memcpy(m_bytes, bytes, sizeof m_bytes); }

QORUuid QORUuid::Generate() {
  static std::mt19937_64 engine{std::random_device{}()};
  QORUuid uuid;
  for (int i = 0; i < 16; i += 8) {
    const std::uint64_t r = engine();
    std::memcpy(uuid.m_bytes + i, &r, 8);
  }
  // Byte 6 keeps its low four bits under version 4: 0xAB becomes 0x4B.
  uuid.m_bytes[6] = static_cast<std::uint8_t>((uuid.m_bytes[6] & 0x0F) | 0x40);
  uuid.m_bytes[8] = static_cast<std::uint8_t>((uuid.m_bytes[8] & 0x3F) | 0x80);
  return uuid;
}

std::string QORUuid::UUID_to_chaine(const QORUuid& uuid) {
  const std::uint8_t* b = uuid.m_bytes;
  // 32 hex digits, 4 dashes and the terminating null.
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}
