#pragma once
#include "framework/QOROctetSequence.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"

// Base64 texts of the object modeler (identifiers, stored attributes) and their bytes.
class QOR_PLATFORM_API QOROMBBase64Converter {
 public:
  // Decodes the first `length` characters of `text` (-1: the whole text; a length past the end is
  // the whole text) into `sequence`. A text that is not Base64 (a character outside the alphabet,
  // misplaced padding, a length that is not a multiple of four) gives E_FAIL and an empty sequence;
  // a length below -1 gives E_INVALIDARG.
  static HRESULT Base64StringToSequence(const QORUnicodeString& text, int length, _SEQUENCE_octet& sequence);
};
