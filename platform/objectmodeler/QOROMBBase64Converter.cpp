/*
 * Narrows the chosen prefix of a text to ASCII, then has QORCodePage decode it into bytes.
 */
#include "objectmodeler/QOROMBBase64Converter.h"

#include <string>
#include <vector>

#include "framework/QORCodePage.h"

HRESULT QOROMBBase64Converter::Base64StringToSequence(const QORUnicodeString& text, int length,
                                                      _SEQUENCE_octet& sequence) {
  sequence.bytes.clear();
  if (length < -1) return E_INVALIDARG;
  const int available = text.GetLengthInChar();
  // With 8 characters available, -1 and 12 both give 8, while 4 gives 4.
  const int count = length == -1 || length > available ? available : length;
  // Only ASCII can be Base64; anything else stops the decoding here rather than after a conversion.
  std::string narrow;
  narrow.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char16_t c = text[static_cast<std::size_t>(i)];
    if (c > 0x7F) return E_FAIL;
    narrow.push_back(static_cast<char>(c));
  }
  // Decoded into a local first, so a failed decoding leaves the sequence empty, as cleared above.
  std::vector<unsigned char> bytes;
  if (!QORCodePage::DecodeBase64(narrow, &bytes)) return E_FAIL;
  sequence.bytes.assign(bytes.begin(), bytes.end());
  return S_OK;
}
