#include "QORFullCapture.h"

HRESULT QORFullCapture::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullCapture, QORIDAKCapture>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullCapture::GetAttributes(char16_t** attributes) {
  QOR_LIGHT_FAILPOINT();
  if (!attributes) return E_INVALIDARG;
  *attributes = m_attributes ? m_attributes->ConvertToWChar() : nullptr;
  return S_OK;
}

HRESULT QORFullCapture::SetAttributes(const char16_t* attributes) {
  QOR_LIGHT_FAILPOINT();
  m_attributes = QORUnicodeString(attributes);
  return S_OK;
}
