/*
 * Adds a reframe-area feature, a view definition and a view type to the common object facts.
 * Setting the feature also switches its interface on, and AnswerFacts consults that switch before
 * it exposes QORIEarlySpec.
 */
#include "fullmodel/QORFullViewFacts.h"

#include <cstring>

void QORFullViewFacts::SetReframeAreaFeature(QORBaseUnknown* feature) {
  m_reframeArea = feature;
  // This runs for a null feature too: the interface is then answered, but reading the attribute
  // fails.
  AnswerFact(IID_QORIEarlySpec);
}

void QORFullViewFacts::DropFactLinks() noexcept {
  QORFullObjectFacts::DropFactLinks();
  m_reframeArea = nullptr;
  m_definition = nullptr;
}

HRESULT QORFullViewFacts::FactViewDefinition(QORIDAKViewDefinition** definition) {
  if (FactFails("GetViewDefinition") || !definition) return E_FAIL;
  *definition = nullptr;
  if (!m_definition) return E_FAIL;
  // The setter accepts an object of another kind; the mismatch shows only here, as a failed query.
  return m_definition->QueryInterface(IID_QORIDAKViewDefinition, reinterpret_cast<void**>(definition));
}

HRESULT QORFullViewFacts::FactViewType(int* type) {
  if (FactFails("GetViewType") || !type || !m_viewType) return E_FAIL;
  *type = *m_viewType;
  return S_OK;
}

HRESULT QORFullViewFacts::GetAttributeFeature(const char* name, QORBaseUnknown_var& feature) try {
  // Cleared first, so a failed read leaves a null handle and not a stale one.
  feature = nullptr;
  QOR_FACT_FAILPOINT();
  if (!name || std::strcmp(name, "ReframeArea") != 0 || !m_reframeArea) return E_FAIL;
  feature = m_reframeArea;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullViewFacts::AnswerFacts(const IID& iid, void** out, bool named) {
  if (QORFullObjectFacts::AnswerFacts(iid, out, named) == S_OK) return S_OK;
  // Passing named as true skips the AnswersFact test.
  if (!out || !(named || AnswersFact(iid))) return E_NOINTERFACE;
  return QORAnswerInterfaces<QORFullViewFacts, QORIEarlySpec>(this, iid, out);
}
