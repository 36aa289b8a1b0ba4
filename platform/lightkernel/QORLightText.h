#pragma once
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"

// Wide texts crossing the kernel's boundary. Handed out as a pointer: a copy allocated with malloc
// that the caller frees with free(). Handed out into a string: a copy. Passed in: copied, a null
// pointer standing for the empty text. Memory that runs out fails the copy, the target untouched.
struct QORLightText {
  static HRESULT CopyOut(const QORUnicodeString& text, char16_t** out) noexcept {
    if (!out) return E_INVALIDARG;
    char16_t* copy = text.ConvertToWChar();
    if (!copy) return E_FAIL;
    *out = copy;
    return S_OK;
  }
  static HRESULT CopyOut(const QORUnicodeString& text, QORUnicodeString& out) noexcept try {
    out = text;
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  static HRESULT CopyIn(const char16_t* text, QORUnicodeString& stored) noexcept try {
    stored = QORUnicodeString(text);
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  static HRESULT CopyIn(const QORUnicodeString& text, QORUnicodeString& stored) noexcept try {
    stored = text;
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
};
