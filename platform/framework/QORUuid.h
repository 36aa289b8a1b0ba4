#pragma once
#include <cstdint>
#include <string>

#include "framework/QORPlatformExport.h"

// A 128-bit universally unique identifier.
class QOR_PLATFORM_API QORUuid {
 public:
  QORUuid() = default;
  explicit QORUuid(const std::uint8_t (&bytes)[16]);
  // A new random (version 4) identifier.
  static QORUuid Generate();
  // The text form "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (lower case) of `uuid`.
  static std::string UUID_to_chaine(const QORUuid& uuid);

  const std::uint8_t* Bytes() const noexcept { return m_bytes; }
  friend bool operator==(const QORUuid&, const QORUuid&) = default;

 private:
  std::uint8_t m_bytes[16] = {};
};
