#include "framework/QORScanNum.h"

#include <charconv>
#include <limits>
#include <string>

#include "framework/QORMemoryFailure.h"
#include "framework/QORSysGetLocalDecimalChar.h"

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// True when the text at `at` starts with the ASCII word (any case).
bool StartsWithWord(std::u16string_view text, std::size_t at, std::string_view word) {
  if (text.size() - at < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if (Lower(text[at + i]) != static_cast<char16_t>(word[i])) return false;
  return true;
}

std::size_t SkipBlanks(std::u16string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The sign and digits of an integer at `at`, narrowed; empty when there is none.
std::string IntegerPrefix(std::u16string_view text, std::size_t at) {
  std::string out;
  if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
    if (text[at] == u'-') out += '-';
    ++at;
  }
  const std::size_t digits = at;
  while (at < text.size() && IsDigit(text[at])) out += static_cast<char>(text[at++]);
  return at == digits ? std::string() : out;
}

// The decimal character of the current locale, when it is one that a number cannot otherwise hold
// (U+066B in ps_AF); "." when there is none. Texts converted for the locale carry it.
char16_t LocalDecimalPoint() {
  char16_t local = u'.';
  if (FAILED(QORSysGetLocalDecimalChar(&local))) return u'.';
  if (IsDigit(local) || IsBlank(local) || local == u'-' || local == u'+' || Lower(local) == u'e') return u'.';
  return local;
}

// The longest prefix at `at` that strtod would read as a decimal number (sign, digits with one
// decimal point: ".", "," or the local one; an exponent only when digits follow it) or as inf,
// infinity or nan; narrowed, with "." as its decimal point. Empty when there is none.
std::string DoublePrefix(std::u16string_view text, std::size_t at) {
  std::string out;
  if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
    if (text[at] == u'-') out += '-';
    ++at;
  }
  if (StartsWithWord(text, at, "infinity")) return out + "infinity";
  if (StartsWithWord(text, at, "inf")) return out + "inf";
  if (StartsWithWord(text, at, "nan")) return out + "nan";
  std::size_t digits = 0;
  while (at < text.size() && IsDigit(text[at])) {
    out += static_cast<char>(text[at++]);
    ++digits;
  }
  const bool integerDigits = digits > 0;
  const char16_t local = LocalDecimalPoint();
  if (at < text.size() && (text[at] == u'.' || text[at] == u',' || text[at] == local)) {
    std::size_t next = at + 1;
    std::string fraction;
    while (next < text.size() && IsDigit(text[next])) fraction += static_cast<char>(text[next++]);
    if (digits + fraction.size() > 0) {
      // "1." and ".5" are numbers too; give the conversion "1" and "0.5".
      if (!integerDigits) out += '0';
      if (!fraction.empty()) out += "." + fraction;
      digits += fraction.size();
      at = next;
    }
  }
  if (digits == 0) return {};
  if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
    std::size_t next = at + 1;
    std::string exponent = "e";
    if (next < text.size() && (text[next] == u'-' || text[next] == u'+')) exponent += static_cast<char>(text[next++]);
    const std::size_t first = next;
    while (next < text.size() && IsDigit(text[next])) exponent += static_cast<char>(text[next++]);
    if (next > first) out += exponent;
  }
  return out;
}

}  // namespace

int QORScanNum(std::u16string_view text, int* value) try {
  if (!value) return 0;
  const std::string prefix = IntegerPrefix(text, SkipBlanks(text));
  if (prefix.empty()) return 0;
  long long parsed = 0;
  const auto result = std::from_chars(prefix.data(), prefix.data() + prefix.size(), parsed, 10);
  if (result.ec != std::errc() || parsed < std::numeric_limits<int>::min() || parsed > std::numeric_limits<int>::max())
    return 0;
  *value = static_cast<int>(parsed);
  return 1;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

int QORScanNum(std::u16string_view text, double* value) try {
  if (!value) return 0;
  const std::string prefix = DoublePrefix(text, SkipBlanks(text));
  if (prefix.empty()) return 0;
  double parsed = 0;
  const auto result = std::from_chars(prefix.data(), prefix.data() + prefix.size(), parsed, std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != prefix.data() + prefix.size()) return 0;
  *value = parsed;
  return 1;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}
