/*
 * Answers the definition's interface and gives out the kind fixed at construction; a null output
 * is refused after the failure switch is tested.
 */
#include "fullmodel/QORFullViewDefinition.h"

HRESULT QORFullViewDefinition::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullViewDefinition, QORIDAKViewDefinition>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullViewDefinition::GetDefinitionKind(int* kind) {
  QOR_LIGHT_FAILPOINT();
  if (!kind) return E_INVALIDARG;
  *kind = m_kind;
  return S_OK;
}
