#include "framework/QORCodePage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "framework/QORLargeBuffer.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int AlphabetValue(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

constexpr std::array<signed char, 128> MakeValues() {
  std::array<signed char, 128> values{};
  for (int c = 0; c < 128; ++c)
    values[static_cast<std::size_t>(c)] = static_cast<signed char>(AlphabetValue(static_cast<unsigned char>(c)));
  return values;
}
constexpr std::array<signed char, 128> kValues = MakeValues();

// For the runs of whole quartets: the value of each byte already moved to its place in the 24 bits
// of a quartet at position `place` (0 to 3), or kBad for a byte outside the alphabet, so that a
// quartet is four loads and three ORs, and one test tells whether any of its characters was bad.
constexpr std::uint32_t kBad = 0x80000000u;
constexpr std::array<std::uint32_t, 256> MakePlacedValues(int place) {
  std::array<std::uint32_t, 256> values{};
  for (int c = 0; c < 256; ++c) {
    const int v = AlphabetValue(static_cast<unsigned char>(c));
    values[static_cast<std::size_t>(c)] = v < 0 ? kBad : static_cast<std::uint32_t>(v) << (6 * (3 - place));
  }
  return values;
}
constexpr std::array<std::uint32_t, 256> kPlaced0 = MakePlacedValues(0);
constexpr std::array<std::uint32_t, 256> kPlaced1 = MakePlacedValues(1);
constexpr std::array<std::uint32_t, 256> kPlaced2 = MakePlacedValues(2);
constexpr std::array<std::uint32_t, 256> kPlaced3 = MakePlacedValues(3);

// The 24 bits of the quartet at `in`, or a value with kBad set when a character of it is not of
// the alphabet (any beyond one byte among them).
template <class Char>
std::uint32_t PlacedQuartet(const Char* in) noexcept {
  using Unit = std::make_unsigned_t<Char>;
  const Unit a = static_cast<Unit>(in[0]), b = static_cast<Unit>(in[1]), c = static_cast<Unit>(in[2]),
             d = static_cast<Unit>(in[3]);
  std::uint32_t v = kPlaced0[a & 0xFF] | kPlaced1[b & 0xFF] | kPlaced2[c & 0xFF] | kPlaced3[d & 0xFF];
  if constexpr (sizeof(Char) > 1) {
    if ((a | b | c | d) > 0xFF) v |= kBad;
  }
  return v;
}

// The value of a character of the alphabet, -1 for any other (every character beyond ASCII).
template <class Char>
int Value(Char c) {
  const auto code = static_cast<std::make_unsigned_t<Char>>(c);
  return code < kValues.size() ? kValues[code] : -1;
}

template <class Char>
bool IsBlank(Char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Decodes a text of either character width (see DecodeBase64).
template <class Char>
bool Decode(std::basic_string_view<Char> text, std::vector<unsigned char>* out) {
  if (!out) return false;
  // A quartet gives at most three bytes: the output is sized once and cut to what was decoded.
  out->assign(text.size() / 4 * 3, 0);
  unsigned char* o = out->data();
  const std::size_t n = text.size();
  unsigned quad[4];
  int filled = 0;
  int padding = 0;
  for (std::size_t i = 0; i < n;) {
    // Most of a text is whole quartets of the alphabet: they are decoded in a tight run, which
    // ends at the first quartet that is not (a blank, the padding, a bad character).
    if (filled == 0 && padding == 0) {
      const Char* in = text.data();
      while (i + 4 <= n) {
        const std::uint32_t v = PlacedQuartet(in + i);
        if (v & kBad) break;
        o[0] = static_cast<unsigned char>(v >> 16);
        o[1] = static_cast<unsigned char>(v >> 8);
        o[2] = static_cast<unsigned char>(v);
        o += 3;
        i += 4;
      }
      if (i >= n) break;
    }
    const Char ch = text[i++];
    if (IsBlank(ch)) continue;
    if (ch == '=') {
      // Padding may only end the text: at most two, in the last quartet's last places.
      if (filled < 2) return out->clear(), false;
      ++padding;
      quad[filled++] = 0;
    } else {
      const int v = Value(ch);
      if (v < 0 || padding > 0) return out->clear(), false;
      quad[filled++] = static_cast<unsigned>(v);
    }
    if (filled == 4) {
      const unsigned v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
      *o++ = static_cast<unsigned char>(v >> 16);
      if (padding < 2) *o++ = static_cast<unsigned char>(v >> 8);
      if (padding < 1) *o++ = static_cast<unsigned char>(v);
      filled = 0;
      if (padding > 0) padding = 3;  // anything after the padded quartet is an error
    }
  }
  if (filled != 0 || padding > 3) return out->clear(), false;
  out->resize(static_cast<std::size_t>(o - out->data()));
  return true;
}

// The two characters of every 12-bit value, so that three bytes are two lookups.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
  std::array<std::array<char, 2>, 4096> pairs{};
  for (std::size_t v = 0; v < pairs.size(); ++v) pairs[v] = {kAlphabet[v >> 6], kAlphabet[v & 63]};
  return pairs;
}
constexpr std::array<std::array<char, 2>, 4096> kPairs = MakePairs();

void Encode(const unsigned char* in, std::size_t length, char* out) {
  std::size_t o = 0;
  std::size_t i = 0;
  // Six bytes at a time from one load of eight (the two more are read, not used), eight characters
  // stored at once.
  for (; i + 8 <= length; i += 6) {
    std::uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&w, in + i, sizeof w);
      w = __builtin_bswap64(w);
    } else {
      for (std::size_t k = 0; k < 8; ++k) w = w << 8 | in[i + k];
    }
    char octet[8];
    std::memcpy(octet, kPairs[(w >> 52) & 0xFFF].data(), 2);
    std::memcpy(octet + 2, kPairs[(w >> 40) & 0xFFF].data(), 2);
    std::memcpy(octet + 4, kPairs[(w >> 28) & 0xFFF].data(), 2);
    std::memcpy(octet + 6, kPairs[(w >> 16) & 0xFFF].data(), 2);
    std::memcpy(out + o, octet, sizeof octet);
    o += 8;
  }
  for (; i + 3 <= length; i += 3) {
    const unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    // The four characters are made apart and stored at once: a store through a char pointer
    // could otherwise change the input, which would be read again after each character.
    char quartet[4];
    std::memcpy(quartet, kPairs[v >> 12].data(), 2);
    std::memcpy(quartet + 2, kPairs[v & 0xFFF].data(), 2);
    std::memcpy(out + o, quartet, sizeof quartet);
    o += 4;
  }
  if (const std::size_t rest = length - i; rest > 0) {
    const unsigned v = (in[i] << 16) | (rest == 2 ? in[i + 1] << 8 : 0);
    out[o++] = kAlphabet[(v >> 18) & 63];
    out[o++] = kAlphabet[(v >> 12) & 63];
    out[o++] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out[o++] = '=';
  }
}

constexpr std::size_t EncodedLength(std::size_t length) { return 4 * ((length + 2) / 3); }
}  // namespace

int QORCodePage::ConvertToBase64(const char* data, std::size_t length, char** out) {
  if (!out) return -1;
  *out = nullptr;
  if (!data && length > 0) return -1;
  if (length > (static_cast<std::size_t>(-1) / 4) * 3 - 3) return -1;
  const std::size_t size = EncodedLength(length);
  auto* text = static_cast<char*>(std::malloc(size + 1));
  if (!text) return -1;
  QORAdviseLargeBuffer(text, size + 1);
  Encode(reinterpret_cast<const unsigned char*>(data), length, text);
  text[size] = '\0';
  *out = text;
  return 0;
}

void QORCodePage::EncodeBase64(const void* data, std::size_t length, char* out) {
  if (length > 0 && data && out) Encode(static_cast<const unsigned char*>(data), length, out);
}

std::string QORCodePage::EncodeBase64(const void* data, std::size_t length) {
  std::string text(EncodedLength(length), '\0');
  if (length > 0) Encode(static_cast<const unsigned char*>(data), length, text.data());
  return text;
}

bool QORCodePage::DecodeBase64(std::string_view text, std::vector<unsigned char>* out) { return Decode(text, out); }

bool QORCodePage::DecodeBase64(std::u16string_view text, std::vector<unsigned char>* out) { return Decode(text, out); }
