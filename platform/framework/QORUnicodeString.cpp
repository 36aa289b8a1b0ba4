#include "framework/QORUnicodeString.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/QORLargeBuffer.h"
#include "framework/QORMemoryFailure.h"

namespace {
constexpr char16_t kReplacement = 0xFFFD;

// Writes the UTF-8 form of a code point at `out`; returns the position after it.
char* PutUtf8(char* out, char32_t cp) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

// Writes the UTF-16 form of a code point at `out`; returns the position after it.
char16_t* PutUtf16(char16_t* out, char32_t cp) {
  if (cp < 0x10000) {
    *out++ = static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
  return out;
}

bool IsHighSurrogate(char32_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

// Most of the texts converted (documents, Base64 buffers, names, numbers) are ASCII: a run of it is
// converted a block at a time, copied through a local block (which the output cannot alias) so that
// the compiler widens or narrows it in a few vector instructions.
constexpr std::size_t kBlock = 16;

// The high bits of every unit of a block word: none is set in ASCII.
template <class Unit>
constexpr std::uint64_t kNonAsciiBits = sizeof(Unit) == 1 ? 0x8080808080808080u : 0xFF80FF80FF80FF80u;

// Copies the block at `in`; true when all of it is ASCII.
template <class Unit>
bool ReadAsciiBlock(const Unit* in, Unit (&block)[kBlock]) noexcept {
  constexpr std::size_t bytes = sizeof(Unit) * kBlock;
  std::memcpy(block, in, bytes);
  std::uint64_t words[bytes / sizeof(std::uint64_t)];
  std::memcpy(words, block, bytes);
  std::uint64_t bits = 0;
  for (std::uint64_t word : words) bits |= word;
  return (bits & kNonAsciiBits<Unit>) == 0;
}

// The UTF-8 length of a UTF-16 text, as QORUtf16ToUtf8 writes it.
std::size_t Utf8Length(std::u16string_view utf16) noexcept {
  std::size_t length = 0;
  const std::size_t n = utf16.size();
  for (std::size_t i = 0; i < n;) {
    if (char16_t block[kBlock]; i + kBlock <= n && ReadAsciiBlock(utf16.data() + i, block)) {
      length += kBlock;
      i += kBlock;
      continue;
    }
    const char16_t c = utf16[i++];
    if (c < 0x80) {
      length += 1;
    } else if (c < 0x800) {
      length += 2;
    } else if (IsHighSurrogate(c) && i < n && IsLowSurrogate(utf16[i])) {
      length += 4;
      ++i;
    } else {
      length += 3;  // also U+FFFD for an unpaired surrogate
    }
  }
  return length;
}

// Where a conversion writes: straight into a buffer with room enough, or into a string through a
// local chunk appended whenever it fills, so that a long result is written once (a string sized
// up front would first be filled with zeros, a pass over memory of its own). `At(room)` is where
// the next `room` units at most go; `Advance(end)` takes what was written up to `end`.
template <class Unit>
class DirectOutput {
 public:
  explicit DirectOutput(Unit* out) noexcept : m_at(out) {}
  Unit* At(std::size_t) noexcept { return m_at; }
  void Advance(Unit* end) noexcept { m_at = end; }
  Unit* End() const noexcept { return m_at; }

 private:
  Unit* m_at;
};

template <class Unit>
class ChunkedOutput {
 public:
  explicit ChunkedOutput(std::basic_string<Unit>& out) noexcept : m_out(out) {}
  ChunkedOutput(const ChunkedOutput&) = delete;
  ChunkedOutput& operator=(const ChunkedOutput&) = delete;
  ~ChunkedOutput() { Flush(); }
  Unit* At(std::size_t room) {
    if (m_used + room > kChunk) Flush();
    return m_chunk + m_used;
  }
  void Advance(Unit* end) noexcept { m_used = static_cast<std::size_t>(end - m_chunk); }
  void Flush() {
    m_out.append(m_chunk, m_used);
    m_used = 0;
  }

 private:
  static constexpr std::size_t kChunk = 4096;
  std::basic_string<Unit>& m_out;
  Unit m_chunk[kChunk];
  std::size_t m_used = 0;
};

// The most units one step of a conversion writes: a block of ASCII, or one code point.
constexpr std::size_t kStepRoom = kBlock;

// UTF-8 to UTF-16; malformed input becomes U+FFFD.
template <class Output>
void ConvertUtf8(std::string_view utf8, Output& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  std::size_t i = 0;
  while (i < n) {
    char16_t* o = out.At(kStepRoom);
    if (unsigned char block[kBlock]; i + kBlock <= n && ReadAsciiBlock(p + i, block)) {
      for (std::size_t k = 0; k < kBlock; ++k) o[k] = block[k];
      out.Advance(o + kBlock);
      i += kBlock;
      continue;
    }
    const unsigned char lead = p[i];
    if (lead < 0x80) {
      *o++ = lead;
      out.Advance(o);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
      *o++ = kReplacement;
      out.Advance(o);
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n || (p[j] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (p[j] & 0x3F);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      *o++ = kReplacement;
      out.Advance(o);
      i = ok ? j : (j > i + 1 ? j : i + 1);
      continue;
    }
    out.Advance(PutUtf16(o, cp));
    i = j;
  }
}

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
template <class Output>
void ConvertUtf16(std::u16string_view utf16, Output& out) {
  const std::size_t n = utf16.size();
  for (std::size_t i = 0; i < n;) {
    char* o = out.At(kStepRoom);
    if (char16_t block[kBlock]; i + kBlock <= n && ReadAsciiBlock(utf16.data() + i, block)) {
      for (std::size_t k = 0; k < kBlock; ++k) o[k] = static_cast<char>(block[k]);
      out.Advance(o + kBlock);
      i += kBlock;
      continue;
    }
    char32_t c = utf16[i++];
    if (IsHighSurrogate(c) && i < n && IsLowSurrogate(utf16[i])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i++] - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    out.Advance(PutUtf8(o, c));
  }
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Narrow(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c >= 0x80) return {};  // a number is plain ASCII
    out += static_cast<char>(c);
  }
  return out;
}
}  // namespace

void QORAppendUtf8ToUtf16(std::string_view utf8, std::u16string& out) {
  ChunkedOutput<char16_t> chunks(out);
  ConvertUtf8(utf8, chunks);
}

std::u16string QORUtf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());  // never more UTF-16 units than bytes
  QORAdviseLargeBuffer(out.data(), out.capacity() * sizeof(char16_t));
  QORAppendUtf8ToUtf16(utf8, out);
  // Text of many multi-byte characters: give back what the estimate took too much.
  if (out.size() < out.capacity() / 2) out.shrink_to_fit();
  return out;
}

std::string QORUtf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(Utf8Length(utf16));  // sized exactly, so that a long text is written into one allocation
  QORAdviseLargeBuffer(out.data(), out.capacity());
  {
    ChunkedOutput<char> chunks(out);
    ConvertUtf16(utf16, chunks);
  }
  return out;
}

namespace {
// What "%g" writes in the C locale; when that does not read back to the value, the same style with
// the fewest more significant digits that does (up to `maxDigits`, always enough for the type).
// Non-finite values as "%g" writes them, without a sign on a NaN.
template <class T>
std::string FormatLikeG(T value, int maxDigits) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[64];
  // A whole number of at most six digits is what "%g" writes of it, exactly: most numbers of a
  // light model are, and they need no search for their digits.
  if (std::fabs(value) < T(1e6) && value == std::trunc(value)) {
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(value));
    return std::string(buffer, written.ptr);
  }
  for (int digits = 6;; ++digits) {
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    T back{};
    const auto read = std::from_chars(buffer, written.ptr, back, std::chars_format::general);
    if ((read.ec == std::errc() && back == value) || digits >= maxDigits) return std::string(buffer, written.ptr);
  }
}
}  // namespace

std::string QORFormatDouble(double value) { return FormatLikeG(value, std::numeric_limits<double>::max_digits10); }

std::string QORFormatFloat(float value) { return FormatLikeG(value, std::numeric_limits<float>::max_digits10); }

bool QORParseDouble(std::string_view text, double* value) try {
  text = Trim(text);
  if (text.empty() || text.size() > 512) return false;
  std::string copy(text);
  for (char& c : copy)
    if (c == ',') c = '.';
  const char* first = copy.data();
  const char* last = first + copy.size();
  if (*first == '+') ++first;
  double parsed = 0;
  auto result = std::from_chars(first, last, parsed, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != last) return false;
  *value = parsed;
  return true;
} catch (...) {
  QORNoteMemoryFailure();
  return false;
}

bool QORParseInt64(std::string_view text, long long* value) {
  text = Trim(text);
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = first + text.size();
  if (*first == '+') ++first;
  long long parsed = 0;
  auto result = std::from_chars(first, last, parsed, 10);
  if (result.ec != std::errc() || result.ptr != last) return false;
  *value = parsed;
  return true;
}

QORUnicodeString::QORUnicodeString(const char* utf8) {
  if (utf8) m_text = QORUtf8ToUtf16(utf8);
}

QORUnicodeString::QORUnicodeString(std::string_view utf8) : m_text(QORUtf8ToUtf16(utf8)) {}

QORUnicodeString::QORUnicodeString(const char16_t* text) {
  if (text) m_text = text;
}

QORUnicodeString::QORUnicodeString(const char16_t* text, std::size_t length) {
  if (text) m_text.assign(text, length);
}

std::string QORUnicodeString::ConvertToUTF8() const { return QORUtf16ToUtf8(m_text); }

void QORUnicodeString::ConvertToUTF8(char* buffer, std::size_t* count) const {
  if (!buffer || !count) return;
  DirectOutput<char> out(buffer);
  ConvertUtf16(m_text, out);
  *count = static_cast<std::size_t>(out.End() - buffer);
}

char16_t* QORUnicodeString::ConvertToWChar() const {
  auto* copy = static_cast<char16_t*>(std::malloc((m_text.size() + 1) * sizeof(char16_t)));
  if (!copy) return nullptr;
  std::memcpy(copy, m_text.c_str(), (m_text.size() + 1) * sizeof(char16_t));
  return copy;
}

QORUnicodeString& QORUnicodeString::BuildFromNum(int value) { return BuildFromNum(static_cast<long long>(value)); }

QORUnicodeString& QORUnicodeString::BuildFromNum(unsigned int value) {
  return BuildFromNum(static_cast<long long>(value));
}

QORUnicodeString& QORUnicodeString::BuildFromNum(long long value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_text.assign(buffer, result.ptr);
  return *this;
}

QORUnicodeString& QORUnicodeString::BuildFromNum(double value) {
  const std::string text = QORFormatDouble(value);
  m_text.assign(text.begin(), text.end());
  return *this;
}

QORUnicodeString& QORUnicodeString::BuildFromNum(float value) {
  const std::string text = QORFormatFloat(value);
  m_text.assign(text.begin(), text.end());
  return *this;
}

int QORUnicodeString::ConvertToNum(long long* value) const {
  if (!value) return 0;
  return QORParseInt64(Narrow(m_text), value) ? 1 : 0;
}

int QORUnicodeString::ConvertToNum(int* value) const {
  long long parsed = 0;
  if (!value || !ConvertToNum(&parsed)) return 0;
  if (parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max()) return 0;
  *value = static_cast<int>(parsed);
  return 1;
}

int QORUnicodeString::ConvertToNum(unsigned int* value) const {
  long long parsed = 0;
  if (!value || !ConvertToNum(&parsed)) return 0;
  if (parsed < 0 || parsed > std::numeric_limits<unsigned int>::max()) return 0;
  *value = static_cast<unsigned int>(parsed);
  return 1;
}

int QORUnicodeString::ConvertToNum(double* value) const {
  if (!value) return 0;
  return QORParseDouble(Narrow(m_text), value) ? 1 : 0;
}

int QORUnicodeString::SearchSubString(const QORUnicodeString& what, int from) const noexcept {
  if (from < 0) from = 0;
  if (static_cast<std::size_t>(from) > m_text.size()) return -1;
  const auto pos = m_text.find(what.m_text, static_cast<std::size_t>(from));
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

QORUnicodeString QORUnicodeString::SubString(int start, int count) const {
  if (start < 0) start = 0;
  if (count < 0 || static_cast<std::size_t>(start) >= m_text.size()) return {};
  return QORUnicodeString(m_text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}
