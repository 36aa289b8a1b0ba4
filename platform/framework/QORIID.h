/*
 * Defines the 128-bit identifier that the framework's interfaces are known by and the ways to
 * obtain one. An identifier is either parsed from its written text or derived from an interface
 * name by hashing; both happen entirely in the compiler, so the constants need no run-time
 * initialisation and malformed text stops the build. Equality and the std::hash specialisation let
 * identifiers serve as keys of unordered containers.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "framework/QORPlatformExport.h"

// An interface identifier in GUID layout.
struct IID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  friend constexpr bool operator==(const IID&, const IID&) = default;
};
using CLSID = IID;

namespace qor_iid_detail {
consteval std::uint32_t HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0');
  if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
  if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
  throw "not a hexadecimal digit";  // a compile-time error, never thrown at run time
}
// Reads `digits` characters from `pos`, most significant first: "A4" gives 10 * 16 + 4 = 164.
// Eight digits are the most that fit the 32-bit result.
consteval std::uint32_t Hex(std::string_view text, std::size_t pos, std::size_t digits) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) value = value * 16 + HexDigit(text[pos + i]);
  return value;
}
}  // namespace qor_iid_detail

// Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time.
consteval IID QORMakeIID(std::string_view text) {
  using namespace qor_iid_detail;
  // 38 is 32 digits, four hyphens and two braces. Only the punctuation is checked here; a wrong
  // digit is caught by HexDigit.
  if (text.size() != 38 || text[0] != '{' || text[9] != '-' || text[14] != '-' || text[19] != '-' || text[24] != '-' ||
      text[37] != '}')
    throw "malformed IID text";
  IID iid;
  iid.Data1 = Hex(text, 1, 8);
  iid.Data2 = static_cast<std::uint16_t>(Hex(text, 10, 4));
  iid.Data3 = static_cast<std::uint16_t>(Hex(text, 15, 4));
  iid.Data4[0] = static_cast<std::uint8_t>(Hex(text, 20, 2));
  iid.Data4[1] = static_cast<std::uint8_t>(Hex(text, 22, 2));
  // The hyphen at 24 splits the eight bytes: two are read at 20 and 22, six from 25 on. The last
  // pair sits at 35 and 36, just before the closing brace.
  for (std::size_t i = 0; i < 6; ++i) iid.Data4[2 + i] = static_cast<std::uint8_t>(Hex(text, 25 + 2 * i, 2));
  return iid;
}

// An identifier of our own for an interface whose identifier the host never gave us: two 64-bit
// FNV-1a hashes of the interface name, marked as a name-based GUID so it cannot meet a given one.
consteval std::uint64_t QORFnv1a(std::string_view text, std::uint64_t basis) {
  // The unsigned product wraps modulo 2^64, which the hash relies on. The cast keeps characters
  // above 127 from being sign-extended into the upper bits.
  for (char c : text) basis = (basis ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return basis;
}
consteval IID QORNamedIID(std::string_view name) {
  // The same name hashed from two different starting values gives the two halves. The result
  // depends on the name alone, so renaming an interface changes its identifier.
  const std::uint64_t high = QORFnv1a(name, 0xCBF29CE484222325ull);
  const std::uint64_t low = QORFnv1a(name, 0x84222325CBF29CE4ull);
  IID iid;
  iid.Data1 = static_cast<std::uint32_t>(high >> 32);
  iid.Data2 = static_cast<std::uint16_t>(high >> 16);
  // The top four bits hold the GUID version, 5; the hash keeps the lower twelve.
  iid.Data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x5000);
  for (int i = 0; i < 8; ++i) iid.Data4[i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
  // The top two bits become binary 10, the GUID variant: 0xFF turns into 0xBF.
  iid.Data4[0] = static_cast<std::uint8_t>((iid.Data4[0] & 0x3F) | 0x80);
  return iid;
}

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
QOR_PLATFORM_API std::string QORIIDToString(const IID& iid);

inline constexpr IID IID_IUnknown = QORMakeIID("{00000000-0000-0000-C000-000000000046}");
inline constexpr IID IID_QORBaseUnknown = QORNamedIID("QORBaseUnknown");
inline constexpr CLSID CLSID_QORMetaClass = QORNamedIID("QORMetaClass");

template <>
struct std::hash<IID> {
  // Mixes in every field that equality compares, so equal identifiers hash alike.
  std::size_t operator()(const IID& iid) const noexcept {
    std::size_t h = iid.Data1;
    h = h * 1000003u ^ (static_cast<std::size_t>(iid.Data2) << 16 | iid.Data3);
    for (std::uint8_t b : iid.Data4) h = h * 131u ^ b;
    return h;
  }
};
