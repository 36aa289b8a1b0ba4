/*
 * Reads the standard of an annotation by going from its interface to the implementation behind it
 * and asking the facts kept there. The call succeeds only for annotations whose implementation
 * derives from QORFullAnnotationFacts.
 */
#include "fullmodel/QORFullDAKServices.h"

#include "annotations/QORIDAK.h"
#include "fullmodel/QORFullAnnotationFacts.h"

HRESULT QORFullDAKServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullDAKServices, QORIDAKServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullDAKServices::GetAnnotationStandard(QORIDAK* annotation, int* value, unsigned char* isoFamily,
                                                  int* number) try {
  if (!annotation || !value || !isoFamily || !number) return E_FAIL;
  // The cast starts from GetImpl because the interface pointer may belong to a different object
  // than the one that carries the facts.
  auto* facts = dynamic_cast<QORFullAnnotationFacts*>(annotation->GetImpl());
  if (!facts) return E_FAIL;
  // A failed read of any kind is reported as plain E_FAIL, and value is then left untouched.
  if (FAILED(facts->GetAnnotationStandard(isoFamily, number))) return E_FAIL;
  *value = 0;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
