#include "QORCodePage.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr int Value(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

void Encode(const unsigned char* in, std::size_t length, char* out) {
  std::size_t o = 0;
  std::size_t i = 0;
  for (; i + 3 <= length; i += 3) {
    const unsigned v = (in[i] << 16) | (in[i + 1] << 8) | in[i + 2];
    out[o++] = kAlphabet[(v >> 18) & 63];
    out[o++] = kAlphabet[(v >> 12) & 63];
    out[o++] = kAlphabet[(v >> 6) & 63];
    out[o++] = kAlphabet[v & 63];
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
  Encode(reinterpret_cast<const unsigned char*>(data), length, text);
  text[size] = '\0';
  *out = text;
  return 0;
}

std::string QORCodePage::EncodeBase64(const void* data, std::size_t length) {
  std::string text(EncodedLength(length), '\0');
  if (length > 0) Encode(static_cast<const unsigned char*>(data), length, text.data());
  return text;
}

bool QORCodePage::DecodeBase64(std::string_view text, std::vector<unsigned char>* out) {
  if (!out) return false;
  out->clear();
  out->reserve(text.size() / 4 * 3);
  unsigned quad[4];
  int filled = 0;
  int padding = 0;
  for (unsigned char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      // Padding may only end the text: at most two, in the last quartet's last places.
      if (filled < 2) return out->clear(), false;
      ++padding;
      quad[filled++] = 0;
    } else {
      const int v = Value(c);
      if (v < 0 || padding > 0) return out->clear(), false;
      quad[filled++] = static_cast<unsigned>(v);
    }
    if (filled == 4) {
      const unsigned v = (quad[0] << 18) | (quad[1] << 12) | (quad[2] << 6) | quad[3];
      out->push_back(static_cast<unsigned char>(v >> 16));
      if (padding < 2) out->push_back(static_cast<unsigned char>(v >> 8));
      if (padding < 1) out->push_back(static_cast<unsigned char>(v));
      filled = 0;
      if (padding > 0) padding = 3;  // anything after the padded quartet is an error
    }
  }
  if (filled != 0 || padding > 3) return out->clear(), false;
  return true;
}
