/*
 * Resolves interface requests for a sketch, testing the switched-off side visualisation first
 * because the class would otherwise still answer it.
 */
#include "fullmodel/QORFullSketch.h"

HRESULT QORFullSketch::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (iid == IID_QORI3DSideCompVisu && !m_sideComp) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullSketch, QORI3DSideCompVisu, QORI3DSideVisu, QORI2DGeoVisu>(this, iid, out) == S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}
