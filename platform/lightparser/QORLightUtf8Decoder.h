#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short) turned
// into UTF-16 as it comes: the bytes arrive in runs of any size, and a character may be cut
// between two runs. Runs of ASCII, most of a text, are passed eight bytes at a time. The text's
// room is reserved by the caller, so the units are written where they stay.
class QORLightUtf8Decoder {
 public:
  explicit QORLightUtf8Decoder(std::u16string& out) : m_out(out) {}

  // Appends the characters of the bytes; false at the first byte that cannot belong to UTF-8.
  bool Put(const unsigned char* bytes, std::size_t n) {
    std::size_t i = 0;
    // A character cut at the end of the last run is completed first.
    while (m_pending > 0 && i < n) {
      if ((bytes[i] & 0xC0) != 0x80) return false;
      m_code = m_code << 6 | (bytes[i++] & 0x3Fu);
      if (--m_pending == 0 && !Emit(m_code, m_least)) return false;
    }
    // Every byte gives at most one unit, so the run fits in that much room.
    const std::size_t at = m_out.size();
    m_out.resize(at + (n - i));
    char16_t* o = m_out.data() + at;
    while (i < n) {
      if (std::uint64_t block; i + sizeof block <= n) {
        std::memcpy(&block, bytes + i, sizeof block);
        if ((block & 0x8080808080808080u) == 0) {
          for (std::size_t k = 0; k < sizeof block; ++k) o[k] = bytes[i + k];
          o += sizeof block;
          i += sizeof block;
          continue;
        }
      }
      const unsigned c = bytes[i];
      if (c < 0x80) {
        *o++ = static_cast<char16_t>(c);
        ++i;
        continue;
      }
      std::size_t extra = 0;
      unsigned code = 0;
      unsigned least = 0;
      if ((c & 0xE0) == 0xC0) {
        extra = 1, code = c & 0x1F, least = 0x80;
      } else if ((c & 0xF0) == 0xE0) {
        extra = 2, code = c & 0x0F, least = 0x800;
      } else if ((c & 0xF8) == 0xF0) {
        extra = 3, code = c & 0x07, least = 0x10000;
      } else {
        return false;
      }
      ++i;
      std::size_t k = 0;
      for (; k < extra && i < n; ++k, ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return false;
        code = code << 6 | (bytes[i] & 0x3Fu);
      }
      if (k < extra) {
        // Cut by the end of the run: the next run completes it.
        m_out.resize(static_cast<std::size_t>(o - m_out.data()));
        m_code = code;
        m_least = least;
        m_pending = extra - k;
        return true;
      }
      if (!Valid(code, least)) return false;
      o = Put16(o, code);
    }
    m_out.resize(static_cast<std::size_t>(o - m_out.data()));
    return true;
  }

  // True when no character was left cut short.
  bool Complete() const noexcept { return m_pending == 0; }

 private:
  static bool Valid(unsigned code, unsigned least) noexcept {
    return code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  }
  static char16_t* Put16(char16_t* o, unsigned code) noexcept {
    if (code < 0x10000) {
      *o++ = static_cast<char16_t>(code);
    } else {
      code -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (code >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
    return o;
  }
  bool Emit(unsigned code, unsigned least) {
    if (!Valid(code, least)) return false;
    char16_t units[2];
    m_out.append(units, static_cast<std::size_t>(Put16(units, code) - units));
    return true;
  }

  std::u16string& m_out;
  unsigned m_code = 0;
  unsigned m_least = 0;
  std::size_t m_pending = 0;
};
