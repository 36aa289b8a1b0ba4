/*
 * Finds a textual identifier for an object, first through its UUID interface and then through the
 * light-object interface. An object that answers neither has no identifier and gives E_FAIL.
 */
#include "fullmodel/QORFullKOVIDServices.h"

#include <cstdlib>

#include "lightkernel/QORIDAKLightObject.h"
#include "objectmodeler/QORIUuid.h"

HRESULT QORFullKOVIDServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullKOVIDServices, QORIKOVIDServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullKOVIDServices::GetID(QORBaseUnknown* object, QORUnicodeString& identifier) try {
  if (!object) return E_FAIL;
  if (const auto identified = QORIUuid_var::CastTo(object)) {
    QORUuid uuid;
    // A failed read ends the search: the light-object route is only for objects without the UUID
    // interface.
    if (FAILED(identified->GetUuid(uuid))) return E_FAIL;
    identifier = QORUnicodeString(QORUuid::UUID_to_chaine(uuid).c_str());
    return S_OK;
  }
  if (const auto light = QORIDAKLightObject_var::CastTo(object)) {
    char16_t* text = nullptr;
    const HRESULT read = light->GetUUId(&text);
    if (FAILED(read) || !text) {
      // The text is the caller's to free, even after a failed read, and free accepts null.
      std::free(text);
      return E_FAIL;
    }
    // The text is copied into the string first, because the buffer is released on the next line.
    identifier = QORUnicodeString(text);
    std::free(text);
    return S_OK;
  }
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
