#pragma once
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/QORPlatformExport.h"

// The framework's wide string: UTF-16, like Xerces' XMLCh, so no conversion is needed at the XML
// boundary. Conversions to and from numbers never depend on the C locale.
class QOR_PLATFORM_API QORUnicodeString {
 public:
  QORUnicodeString() = default;
  // From UTF-8 text (a null pointer gives the empty string).
  QORUnicodeString(const char* utf8);
  explicit QORUnicodeString(std::string_view utf8);
  QORUnicodeString(const char16_t* text);
  QORUnicodeString(const char16_t* text, std::size_t length);
  QORUnicodeString(std::u16string text) : m_text(std::move(text)) {}

  // Length in UTF-16 code units.
  int GetLengthInChar() const noexcept { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const noexcept { return m_text.empty(); }
  const char16_t* c_str() const noexcept { return m_text.c_str(); }
  const std::u16string& Native() const noexcept { return m_text; }
  std::u16string& Native() noexcept { return m_text; }
  char16_t operator[](std::size_t i) const noexcept { return m_text[i]; }

  // UTF-8 text. Unpaired surrogates become U+FFFD.
  std::string ConvertToUTF8() const;
  // The same bytes written into `buffer`, which has room for 3 bytes per UTF-16 code unit, and
  // their count (nothing for a null argument).
  void ConvertToUTF8(char* buffer, std::size_t* count) const;
  std::string ConvertToChar() const { return ConvertToUTF8(); }
  // A new copy for a caller that frees it with `free` (null when memory runs out).
  char16_t* ConvertToWChar() const;

  // Numbers as text: integers as "%d" / "%u"; a double or float exactly as "%g" writes it in the C
  // locale whenever that text reads back to the same value, otherwise in the same style with the
  // fewest more significant digits (7 to 17, up to 9 for a float) that read back exactly ("0.1",
  // "100000", "1.2e+06", "0.30000000000000004"). NaN and infinities: "nan", "inf", "-inf".
  QORUnicodeString& BuildFromNum(int value);
  QORUnicodeString& BuildFromNum(unsigned int value);
  QORUnicodeString& BuildFromNum(long long value);
  QORUnicodeString& BuildFromNum(double value);
  QORUnicodeString& BuildFromNum(float value);
  static QORUnicodeString FromNum(int value) { return QORUnicodeString().BuildFromNum(value); }
  static QORUnicodeString FromNum(unsigned int value) { return QORUnicodeString().BuildFromNum(value); }
  static QORUnicodeString FromNum(double value) { return QORUnicodeString().BuildFromNum(value); }

  // The whole text read as a number (leading and trailing blanks allowed; "." or "," as the
  // decimal point; a double also reads "nan", "inf" and "-inf"). Returns 1 and writes *value on
  // success, 0 and leaves *value otherwise.
  int ConvertToNum(int* value) const;
  int ConvertToNum(unsigned int* value) const;
  int ConvertToNum(long long* value) const;
  int ConvertToNum(double* value) const;

  // 0-based position of the first occurrence at or after `from`, or -1.
  int SearchSubString(const QORUnicodeString& what, int from = 0) const noexcept;
  // `count` code units from 0-based `start` (clamped to the text).
  QORUnicodeString SubString(int start, int count) const;
  QORUnicodeString& Append(const QORUnicodeString& other) {
    m_text += other.m_text;
    return *this;
  }
  QORUnicodeString& operator+=(const QORUnicodeString& other) { return Append(other); }
  QORUnicodeString& operator+=(char16_t c) {
    m_text += c;
    return *this;
  }
  friend QORUnicodeString operator+(QORUnicodeString a, const QORUnicodeString& b) { return a += b; }
  void Resize(std::size_t size) { m_text.resize(size); }
  void Clear() noexcept { m_text.clear(); }

  friend bool operator==(const QORUnicodeString& a, const QORUnicodeString& b) noexcept { return a.m_text == b.m_text; }
  friend std::strong_ordering operator<=>(const QORUnicodeString& a, const QORUnicodeString& b) noexcept {
    return a.m_text <=> b.m_text;
  }

 private:
  std::u16string m_text;
};

// UTF-8 <-> UTF-16 conversions shared by the string, the XML writer and the parser. Malformed
// input becomes U+FFFD; nothing is read past the end.
QOR_PLATFORM_API std::u16string QORUtf8ToUtf16(std::string_view utf8);
// Appends the UTF-16 of `utf8` (converted as QORUtf8ToUtf16 does) to `out`; a text cut inside a
// character converts that character as malformed, so pieces of a longer text are cut between them.
QOR_PLATFORM_API void QORAppendUtf8ToUtf16(std::string_view utf8, std::u16string& out);
QOR_PLATFORM_API std::string QORUtf16ToUtf8(std::u16string_view utf16);
// Locale-independent number texts (see QORUnicodeString::BuildFromNum and ConvertToNum).
QOR_PLATFORM_API std::string QORFormatDouble(double value);
QOR_PLATFORM_API std::string QORFormatFloat(float value);
QOR_PLATFORM_API bool QORParseDouble(std::string_view text, double* value);
QOR_PLATFORM_API bool QORParseInt64(std::string_view text, long long* value);
