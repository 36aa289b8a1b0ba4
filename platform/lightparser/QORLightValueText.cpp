/*
 * Turns UTF-16 text into numbers, lists, vectors and representations. A number is narrowed to
 * ASCII, parsed at the widest type (64-bit integer or double), checked against its range and only
 * then cast to the target. Lists are cut into pieces that pass through the same single-number
 * readers, so one bad piece fails the whole list. A representation goes from Base64 to bytes to
 * the scene-graph reader. The methods share no state.
 */
#include "lightparser/QORLightValueText.h"

#include <cmath>
#include <limits>
#include <string>

#include "framework/QORCodePage.h"
#include "visualization/QORReadSceneGraph.h"

namespace {
bool IsSpace(char16_t c) noexcept { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
// A comma does not separate, since it is a decimal point: "1,5;2" is two pieces.
bool IsSeparator(char16_t c) noexcept { return IsSpace(c) || c == u';'; }

// The ASCII form of a number text; false for any other character (which no number holds).
bool Narrow(std::u16string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (char16_t c : text) {
    // Units outside 1 to 0x7E end the conversion, so the cast to char below loses nothing.
    if (c == 0 || c > 0x7E) return false;
    out += static_cast<char>(c);
  }
  return true;
}

// Hands each non-empty piece to `read` and stops at its first false. "1;;2 3" gives "1", "2" and
// "3"; a text that is empty or all separators gives no call and still succeeds, so the list
// readers then return true with an empty list.
template <class Read>
bool ForEachPiece(std::u16string_view text, Read read) {
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsSeparator(text[i])) ++i;
    std::size_t end = i;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    // The piece is empty only when separators ran to the end of the text.
    if (end > i && !read(text.substr(i, end - i))) return false;
    i = end;
  }
  return true;
}
}  // namespace

bool QORLightValueText::IsBlank(std::u16string_view text) noexcept {
  for (char16_t c : text)
    if (!IsSpace(c)) return false;
  return true;
}

QORUnicodeString QORLightValueText::Text(const QORUnicodeString& text) {
  // Narrower than IsBlank: two spaces are blank there but stay as they are here.
  return text.Native() == u" " ? QORUnicodeString() : text;
}

bool QORLightValueText::ReadInt(std::u16string_view text, int& value) {
  return ReadInt(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value);
}

bool QORLightValueText::ReadInt(std::u16string_view text, int minimum, int maximum, int& value) {
  std::string narrow;
  long long parsed = 0;
  // The bounds are compared in 64 bits, before the cast could wrap a value such as 2147483648.
  if (!Narrow(text, narrow) || !QORParseInt64(narrow, &parsed) || parsed < minimum || parsed > maximum) return false;
  value = static_cast<int>(parsed);
  return true;
}

bool QORLightValueText::ReadUnsigned(std::u16string_view text, unsigned int& value) {
  std::string narrow;
  long long parsed = 0;
  if (!Narrow(text, narrow) || !QORParseInt64(narrow, &parsed) || parsed < 0 ||
      parsed > std::numeric_limits<unsigned int>::max())
    return false;
  value = static_cast<unsigned int>(parsed);
  return true;
}

bool QORLightValueText::ReadShort(std::u16string_view text, unsigned short& value) {
  int parsed = 0;
  if (!ReadInt(text, 0, std::numeric_limits<unsigned short>::max(), parsed)) return false;
  value = static_cast<unsigned short>(parsed);
  return true;
}

bool QORLightValueText::ReadDouble(std::u16string_view text, double& value) {
  std::string narrow;
  double parsed = 0.0;
  if (!Narrow(text, narrow) || !QORParseDouble(narrow, &parsed)) return false;
  value = parsed;
  return true;
}

bool QORLightValueText::ReadFloat(std::u16string_view text, float& value) {
  double parsed = 0.0;
  // Only finite values are held to the float range: 1e39 fits a double but is refused, while
  // infinities and NaN pass on to the cast.
  if (!ReadDouble(text, parsed) || (std::isfinite(parsed) && std::fabs(parsed) > std::numeric_limits<float>::max()))
    return false;
  value = static_cast<float>(parsed);
  return true;
}

bool QORLightValueText::ReadFlag(std::u16string_view text, int& value) { return ReadInt(text, 0, 1, value); }

bool QORLightValueText::ReadIntList(std::u16string_view text, std::vector<int>& values) {
  values.clear();
  return ForEachPiece(text, [&values](std::u16string_view piece) {
    int value = 0;
    if (!ReadInt(piece, value)) return false;
    values.push_back(value);
    return true;
  });
}

bool QORLightValueText::ReadUnsignedList(std::u16string_view text, std::vector<unsigned int>& values) {
  values.clear();
  return ForEachPiece(text, [&values](std::u16string_view piece) {
    unsigned int value = 0;
    if (!ReadUnsigned(piece, value)) return false;
    values.push_back(value);
    return true;
  });
}

bool QORLightValueText::ReadDoubleList(std::u16string_view text, std::vector<double>& values) {
  values.clear();
  return ForEachPiece(text, [&values](std::u16string_view piece) {
    double value = 0.0;
    if (!ReadDouble(piece, value)) return false;
    values.push_back(value);
    return true;
  });
}

bool QORLightValueText::ReadVector(std::u16string_view text, std::array<double, 3>& vector) {
  std::vector<double> values;
  // The count is checked before the three elements are indexed.
  if (!ReadDoubleList(text, values) || values.size() != 3) return false;
  vector = {values[0], values[1], values[2]};
  return true;
}

bool QORLightValueText::ReadBase64(std::u16string_view text, std::vector<unsigned char>& bytes) {
  return QORCodePage::DecodeBase64(text, &bytes);
}

bool QORLightValueText::ReadRep(std::u16string_view text, QORRep_ptr& rep) {
  rep.reset();
  std::vector<unsigned char> bytes;
  if (!ReadBase64(text, bytes)) return false;
  // Success can therefore leave `rep` null; bytes that are present but yield no representation
  // fail instead.
  if (bytes.empty()) return true;
  return SUCCEEDED(QORReadSceneGraph(bytes.data(), bytes.size(), rep)) && rep;
}

// Walks backwards from the final ":". For ":4:9:" it reads 9, then 4, and the reversed copy
// returns 4, 9. The walk stops at the first part that does not fit and keeps what it has: "a:7:"
// gives 7.
std::vector<int> QORLightValueText::PointingPart(const std::u16string& attributes) {
  std::vector<int> reversed;
  std::size_t end = attributes.size();
  if (end == 0 || attributes[end - 1] != u':') return {};
  --end;  // the final ":"
  while (end > 0) {
    std::size_t start = end;
    // At most nine digits, so that an index always fits.
    while (start > 0 && attributes[start - 1] >= u'0' && attributes[start - 1] <= u'9' && end - start < 9) --start;
    // Stops at an empty number, one with no ":" before it, or one of ten digits, whose tenth digit
    // stands where the ":" must be.
    if (start == end || start == 0 || attributes[start - 1] != u':') break;
    int index = 0;
    if (!ReadInt(std::u16string_view(attributes).substr(start, end - start), index)) break;
    reversed.push_back(index);
    // The ":" before this number also ends the one before it.
    end = start - 1;
  }
  return {reversed.rbegin(), reversed.rend()};
}
