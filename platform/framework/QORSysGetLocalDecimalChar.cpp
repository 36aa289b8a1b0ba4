/*
 * Reads the decimal separator of the C locale as a single UTF-16 unit.
 */
#include "framework/QORSysGetLocalDecimalChar.h"

#include <clocale>
#include <string>

#include "framework/QORMemoryFailure.h"
#include "framework/QORUnicodeString.h"

HRESULT QORSysGetLocalDecimalChar(char16_t* separator) try {
  if (!separator) return E_FAIL;
  const std::lconv* conventions = std::localeconv();
  if (!conventions || !conventions->decimal_point || !*conventions->decimal_point) return E_FAIL;
  const std::u16string point = QORUtf8ToUtf16(conventions->decimal_point);
  // Counted after conversion: U+066B takes two bytes in UTF-8 but is one unit here, so it passes.
  if (point.size() != 1) return E_FAIL;
  *separator = point[0];
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
