// QORDAKParser: the conversions between values and the texts of the document (booleans, numbers,
// Unicode texts and octet sequences as hexadecimal), and the hexadecimal texts themselves.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "QORDAKParser.h"
#include "framework/QORAssert.h"
#include "framework/QORScanNum.h"

namespace {
// Upper case only, for writing and reading alike: Nibble and IsHexaText look characters up in this
// same table, so "ff" is no hexadecimal text here while "FF" is.
constexpr char kHexDigits[] = "0123456789ABCDEF";

// The position in kHexDigits is the digit's value, so 'A' gives 10. Any other character counts as
// 0 and raises the flag; the flag is never lowered here, so one that the caller sets to false
// beforehand gathers the result over a whole text.
int Nibble(char c, bool& bad) {
  for (int i = 0; i < 16; ++i)
    if (kHexDigits[i] == c) return i;
  bad = true;
  return 0;
}

// The octets of a hexadecimal text, telling whether a character was not a digit.
_SEQUENCE_octet Decode(std::string_view text, bool& bad) {
  _SEQUENCE_octet octets;
  // Rounds down, so the last character of an odd text is left out: "ABC" gives the single octet
  // 0xAB, and the size test after the loop raises the flag.
  const std::size_t count = text.size() / 2;
  octets.bytes.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = Nibble(text[2 * i], bad);
    const int low = Nibble(text[2 * i + 1], bad);
    // The first character of a pair is the high half, matching Encode: "3F" gives 3 * 16 + 15 =
    // 63. With a wrong character the octet is still stored, "1G" as 16.
    octets.bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  if (text.size() % 2 != 0) bad = true;
  return octets;
}

std::string Encode(const _SEQUENCE_octet& octets) {
  std::string text;
  text.reserve(octets.length() * 2);
  for (std::uint8_t octet : octets.bytes) {
    text += kHexDigits[octet >> 4];
    text += kHexDigits[octet & 0x0F];
  }
  return text;
}
}  // namespace

DOMString QORDAKParser::Bool2DOM(bool value) try { return DOMString(value ? u"T" : u"F"); } catch (...) {
  return DOMString();
}

DOMString QORDAKParser::Int2DOM(int value) try { return QORUnicodeString::FromNum(value); } catch (...) {
  return DOMString();
}

DOMString QORDAKParser::Double2DOM(double value) try { return QORUnicodeString::FromNum(value); } catch (...) {
  return DOMString();
}

DOMString QORDAKParser::Unicode2DOM(const QORUnicodeString& value) try { return value; } catch (...) {
  return DOMString();
}

DOMString QORDAKParser::SEQUENCEoctet2DOM(const _SEQUENCE_octet& octets) try {
  return QORUnicodeString(std::string_view(Encode(octets)));
} catch (...) {
  QORNoteMemoryFailure();
  return DOMString();
}

// Only the exact text "T" is true; "F", "t", "1" and an empty text all give false.
bool QORDAKParser::DOM2Bool(const DOMString& text) try { return text == QORUnicodeString(u"T"); } catch (...) {
  return false;
}

int QORDAKParser::DOM2Int(const DOMString& text) try {
  int value = 0;
  // An empty text is a quiet 0, whereas a text from which no number can be read also gives 0 but
  // is reported.
  if (text.IsEmpty()) return 0;
  if (QORScanNum(text.Native(), &value) != 1) {
    QOR_REPORT(QOR_ASSERT_BOOL, "integer value");
    return 0;
  }
  return value;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

double QORDAKParser::DOM2Double(const DOMString& text) try {
  double value = 0.0;
  if (text.IsEmpty()) return 0.0;
  if (QORScanNum(text.Native(), &value) != 1) {
    QOR_REPORT(QOR_ASSERT_BOOL, "double value");
    return 0.0;
  }
  return value;
} catch (...) {
  QORNoteMemoryFailure();
  return 0.0;
}

QORUnicodeString QORDAKParser::DOM2Unicode(const DOMString& text) try { return text; } catch (...) {
  return QORUnicodeString();
}

_SEQUENCE_octet QORDAKParser::DOM2SEQUENCEoctet(const DOMString& text) try {
  _SEQUENCE_octet octets;
  UnicodeToSequence(text, octets);
  return octets;
} catch (...) {
  QORNoteMemoryFailure();
  return _SEQUENCE_octet();
}

QORUnicodeString QORDAKParser::BuildUnicodeFromDOMString(const DOMString& text) try { return text; } catch (...) {
  return QORUnicodeString();
}

// The result comes from malloc and belongs to the caller, who releases it with free. An empty
// sequence gives an empty text, not null; null means failure.
char* QORDAKParser::SequenceOctetToHexa(const _SEQUENCE_octet& octets) try {
  const std::string text = Encode(octets);
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

HRESULT QORDAKParser::SequenceToUnicode(const _SEQUENCE_octet& octets, QORUnicodeString& text) try {
  text = SEQUENCEoctet2DOM(octets);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

_SEQUENCE_octet QORDAKParser::HexaToSequenceOctet(const char* text) try {
  if (!text) return {};
  bool bad = false;
  _SEQUENCE_octet octets = Decode(text, bad);
  // A malformed text is reported, yet its octets are still returned, with 0 in place of each wrong
  // digit.
  if (bad) QOR_REPORT(QOR_ASSERT_BOOL, "hexadecimal text");
  return octets;
} catch (...) {
  QORNoteMemoryFailure();
  return _SEQUENCE_octet();
}

HRESULT QORDAKParser::HexaToChar(const char* text, unsigned char** bytes) try {
  if (!text || !bytes) return E_FAIL;
  const _SEQUENCE_octet octets = HexaToSequenceOctet(text);
  // One zeroed byte more than the octets, so the buffer ends in a zero and an empty text still
  // asks for one byte. The octet count is not handed back; the caller owns the buffer and releases
  // it with free.
  auto* buffer = static_cast<unsigned char*>(std::calloc(octets.length() + 1, 1));
  if (!buffer) return E_FAIL;
  if (!octets.empty()) std::memcpy(buffer, octets.data(), octets.length());
  *bytes = buffer;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKParser::UnicodeToSequence(const QORUnicodeString& text, _SEQUENCE_octet& octets) try {
  // A wide character outside ASCII is no digit; it must not pass for one once narrowed.
  std::string narrow;
  narrow.reserve(static_cast<std::size_t>(text.GetLengthInChar()));
  // A plain cast could keep only the low byte, turning U+0141 into 0x41, the digit 'A'. The '?' is
  // not in kHexDigits, so Decode flags it.
  for (char16_t c : text.Native()) narrow += c < 0x80 ? static_cast<char>(c) : '?';
  bool bad = false;
  octets = Decode(narrow, bad);
  if (bad) QOR_REPORT(QOR_ASSERT_BOOL, "hexadecimal text");
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Tells beforehand whether Decode would take the text without raising its flag: an even length and
// upper-case digits throughout. An empty text passes, null does not.
bool QORDAKParser::IsHexaText(const char* text) {
  if (!text) return false;
  const std::size_t length = std::strlen(text);
  if (length % 2 != 0) return false;
  for (std::size_t i = 0; i < length; ++i)
    if (!std::memchr(kHexDigits, text[i], 16)) return false;
  return true;
}
