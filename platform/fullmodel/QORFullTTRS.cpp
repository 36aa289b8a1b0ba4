/*
 * Answers the TTRS interface first, then the shared object facts, then the base, and copies the
 * held components into a caller's list.
 */
#include "fullmodel/QORFullTTRS.h"

HRESULT QORFullTTRS::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullTTRS, QORITTRS>(this, iid, out) == S_OK) return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullTTRS::GetComponents(QORListValQORBaseUnknown_var& components) try {
  QOR_LIGHT_FAILPOINT();
  // Appends without clearing, so entries already in the caller's list stay.
  for (const QORBaseUnknown_var& component : m_components) components.Append(component);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
