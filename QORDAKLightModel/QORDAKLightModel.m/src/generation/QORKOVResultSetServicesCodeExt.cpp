#include "QORKOVResultSetServicesCodeExt.h"

#include <new>

#include "QORKOVResultSetServices.h"

QOR_IMPLEMENT_EXTENSION(QORKOVResultSetServicesCodeExt, QORTypeOfClass::CodeExtension, "QORKOVResultSetServices")
QOR_TIE(QORICreateInstance, QORKOVResultSetServicesCodeExt)

HRESULT QORKOVResultSetServicesCodeExt::CreateInstance(void** out) {
  if (!out) return E_INVALIDARG;
  // Memory that runs out, or a constructor that could not get what it needed, makes none.
  QORBaseUnknown* made = QORMakeOrNull<QORKOVResultSetServices>().Detach();
  if (!made) QORNoteMemoryFailure();
  *out = static_cast<void*>(made);
  return made ? S_OK : E_FAIL;
}
