#pragma once
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"

// Wide texts crossing the kernel's boundary. Handed out as a pointer: a copy allocated with malloc
// that the caller frees with free(). Handed out into a string: a copy. Passed in: copied, a null
// pointer standing for the empty text.
struct QORLightText {
  static HRESULT CopyOut(const QORUnicodeString& text, char16_t** out) noexcept {
    if (!out) return E_INVALIDARG;
    char16_t* copy = text.ConvertToWChar();
    if (!copy) return E_FAIL;
    *out = copy;
    return S_OK;
  }
  static HRESULT CopyOut(const QORUnicodeString& text, QORUnicodeString& out) {
    out = text;
    return S_OK;
  }
  static HRESULT CopyIn(const char16_t* text, QORUnicodeString& stored) {
    stored = QORUnicodeString(text);
    return S_OK;
  }
  static HRESULT CopyIn(const QORUnicodeString& text, QORUnicodeString& stored) {
    stored = text;
    return S_OK;
  }
};
