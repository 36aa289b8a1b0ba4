/*
 * Gives out the view's interfaces and its annotation sketch, turning to the facts for what the
 * view itself does not answer.
 */
#include "QORFullView.h"

HRESULT QORFullView::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // Refused before the general answer, which would grant it because the class derives from it.
  if (iid == IID_QORI3DGeoVisu && !m_geoVisu) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullView, QORIDAKView, QORIKOVView, QORI3DGeoVisu>(this, iid, out) == S_OK) return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullView::GetAnnotationSketch(QORBaseUnknown** sketch) {
  QOR_LIGHT_FAILPOINT();
  if (!sketch) return E_FAIL;
  *sketch = nullptr;
  // Without a sketch the caller gets null and E_FAIL; otherwise it gets a reference of its own to
  // release.
  if (!m_sketch) return E_FAIL;
  *sketch = static_cast<QORI3DSideCompVisu*>(m_sketch.get());
  (*sketch)->AddRef();
  return S_OK;
}
