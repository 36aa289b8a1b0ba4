/*
 * Adds the facts of an annotation set to those of any full object: ISO default specifications,
 * filtering values and standard names. The values come from the setters for whole facts, while the
 * single-value setters of the interface accept a call and keep nothing. All of it shares the
 * base's answered list and failure switch, and AnswerFacts tries the base's interfaces before its
 * own.
 */
#include "fullmodel/QORFullSetFacts.h"

namespace {
// The out-pointer is null after any failure, whether the text is missing or its conversion gives
// nothing.
HRESULT CopyName(const std::optional<QORUnicodeString>& text, char16_t** name) {
  if (!name) return E_FAIL;
  *name = nullptr;
  if (!text) return E_FAIL;
  *name = text->ConvertToWChar();
  return *name ? S_OK : E_FAIL;
}

// Four slots, 0 to 3; it must be asked before m_filterings is indexed.
bool ValidFiltering(int index) { return index >= 0 && index < 4; }
}  // namespace

void QORFullSetFacts::SetISODefaultSpecifications(int linear, int angular, int formAssociation) {
  m_linear = linear;
  m_angular = angular;
  m_form = formAssociation;
  AnswerFact(IID_QORIDAKSetISODefaultSpecifications);
}

void QORFullSetFacts::SetToleranceFeatureFilteringValue(int index, std::optional<QORUnicodeString> value) {
  // An index such as 4 stores nothing, yet the interface is answered all the same. No value
  // empties a slot.
  if (ValidFiltering(index)) m_filterings[static_cast<std::size_t>(index)] = std::move(value);
  AnswerFact(IID_QORIDAKSetISODefaultSpecifications);
}

HRESULT QORFullSetFacts::FactReferenceStandards(QORListValQORUnicodeString& standards) {
  // The name is spelled out because __func__ would give "FactReferenceStandards", not the
  // operation a caller asks to fail.
  if (FactFails("GetReferenceStandards") || !m_standards) return E_FAIL;
  // Adds behind what the caller's list already holds.
  standards.Append(*m_standards);
  return S_OK;
}

HRESULT QORFullSetFacts::FactStandardName(char16_t** name) {
  if (FactFails("GetStandardName")) return E_FAIL;
  return CopyName(m_standardName, name);
}

HRESULT QORFullSetFacts::FactParentStandardName(char16_t** name) {
  if (FactFails("GetParentStandardName")) return E_FAIL;
  return CopyName(m_parentName, name);
}

HRESULT QORFullSetFacts::GetLinearSizeOperator(int& value) try {
  QOR_FACT_FAILPOINT();
  value = m_linear;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Succeeds without storing, so GetLinearSizeOperator goes on giving the value from
// SetISODefaultSpecifications.
HRESULT QORFullSetFacts::SetLinearSizeOperator(int /*value*/) { return S_OK; }

HRESULT QORFullSetFacts::GetAngularSizeOperator(int& value) try {
  QOR_FACT_FAILPOINT();
  value = m_angular;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullSetFacts::SetAngularSizeOperator(int /*value*/) { return S_OK; }

HRESULT QORFullSetFacts::GetFormAssociation(int& value) try {
  QOR_FACT_FAILPOINT();
  value = m_form;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullSetFacts::SetFormAssociation(int /*value*/) { return S_OK; }

HRESULT QORFullSetFacts::HasToleranceFeatureFiltering(int index, unsigned char& present) {
  QOR_FACT_FAILPOINT();
  // A bad index is E_INVALIDARG here, while an empty slot is a normal answer of 0.
  if (!ValidFiltering(index)) return E_INVALIDARG;
  present = m_filterings[static_cast<std::size_t>(index)] ? 1 : 0;
  return S_OK;
}

HRESULT QORFullSetFacts::SetToleranceFeatureFilteringFlag(int /*index*/, unsigned char /*present*/) { return S_OK; }

HRESULT QORFullSetFacts::GetToleranceFeatureFiltering(int index, QORUnicodeString& value) try {
  QOR_FACT_FAILPOINT();
  // Bad index and empty slot both give E_FAIL, and the caller's text is left as it was.
  if (!ValidFiltering(index) || !m_filterings[static_cast<std::size_t>(index)]) return E_FAIL;
  value = *m_filterings[static_cast<std::size_t>(index)];
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullSetFacts::SetToleranceFeatureFiltering(int /*index*/, const QORUnicodeString& /*value*/) { return S_OK; }

HRESULT QORFullSetFacts::AnswerFacts(const IID& iid, void** out, bool named) {
  // The class name in front matters: without it the method would call itself without end.
  if (QORFullObjectFacts::AnswerFacts(iid, out, named) == S_OK) return S_OK;
  if (!out || !(named || AnswersFact(iid))) return E_NOINTERFACE;
  return QORAnswerInterfaces<QORFullSetFacts, QORIDAKSetISODefaultSpecifications>(this, iid, out);
}
