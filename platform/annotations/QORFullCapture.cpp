/*
 * Gives out the stored state of a capture, and answers queries from its own interfaces, then the
 * facts, then the base class.
 */
#include "QORFullCapture.h"

HRESULT QORFullCapture::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // The class derives from QORI3DGeoVisu, so the general answer below would grant it; it has to be
  // refused first until a representation is set.
  if (iid == IID_QORI3DGeoVisu && !m_geoVisu) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullCapture, QORIDAKCapture, QORIKOVCapture, QORI3DGeoVisu>(this, iid, out) == S_OK)
    return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullCapture::GetAttributes(char16_t** attributes) {
  QOR_LIGHT_FAILPOINT();
  // No attribute text gives null with S_OK, whereas GetActiveView answers E_FAIL when there is no
  // view.
  if (!attributes) return E_INVALIDARG;
  *attributes = m_attributes ? m_attributes->ConvertToWChar() : nullptr;
  return S_OK;
}

HRESULT QORFullCapture::SetAttributes(const char16_t* attributes) {
  QOR_LIGHT_FAILPOINT();
  m_attributes = QORUnicodeString(attributes);
  return S_OK;
}

HRESULT QORFullCapture::GetClippingPlane(CATBoolean* clipping) {
  QOR_LIGHT_FAILPOINT();
  if (!clipping) return E_INVALIDARG;
  *clipping = m_clipping;
  return S_OK;
}

HRESULT QORFullCapture::GetActiveView(QORIDAKView** view) {
  QOR_LIGHT_FAILPOINT();
  if (!view) return E_INVALIDARG;
  *view = nullptr;
  if (!m_activeView) return E_FAIL;
  *view = QORIDAKView_var(m_activeView).Detach();
  return S_OK;
}
