#pragma once
#include <new>

#include "framework/QORBaseUnknown.h"
#include "framework/QORResult.h"

// What every instance creator does: a new object of kernel class T, with the kernel's initial values
// and its first reference for the caller, written to *out as its QORBaseUnknown pointer. A null out
// pointer gives E_FAIL and makes nothing; memory that runs out gives S_OK with *out null (callers
// test the object, not the result).
template <class T>
HRESULT QORDAKLightNewInstance(void** out) noexcept {
  if (!out) return E_FAIL;
  // Memory that runs out, or a constructor that could not get what it needed, makes none.
  QORBaseUnknown* made = QORMakeOrNull<T>().Detach();
  if (!made) QORNoteMemoryFailure();
  *out = static_cast<void*>(made);
  return S_OK;
}
