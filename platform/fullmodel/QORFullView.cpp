/*
 * Hands out what a view holds: annotations, sketch, plane, thumbnail and section data. An
 * interface request passes the switches of the optional interfaces first, then the view's own
 * interfaces, the facts and the base.
 */
#include "fullmodel/QORFullView.h"

#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKViewList.h"
#include "fullmodel/QORFullListFill.h"

HRESULT QORFullView::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // The class derives from the optional interfaces whatever its state, so they must be refused
  // before QORAnswerInterfaces runs, which would find them.
  if (iid == IID_QORI3DGeoVisu && !m_geoVisu) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if ((iid == IID_QORIKOVThumbnail && !m_thumbnail) || (iid == IID_QORIDAKExtractionView && !m_section)) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullView, QORIDAKView, QORIKOVView, QORI3DGeoVisu, QORIKOVThumbnail,
                          QORIDAKExtractionView>(this, iid, out) == S_OK)
    return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullView::GetAnnotationSketch(QORBaseUnknown** sketch) {
  QOR_LIGHT_FAILPOINT();
  if (!sketch) return E_FAIL;
  *sketch = nullptr;
  // The sketch has several interface bases, so the cast names one path to QORBaseUnknown; the
  // AddRef gives the caller a reference to release.
  if (!m_sketch) return E_FAIL;
  *sketch = static_cast<QORI3DSideCompVisu*>(m_sketch.get());
  (*sketch)->AddRef();
  return S_OK;
}

// The sketch reference in m_sketch is not released here.
void QORFullView::DropLinks() noexcept {
  m_compounding.clear();
  m_daks.clear();
  DropFactLinks();
}

HRESULT QORFullView::GetDAKs(QORIDAKList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_daks, [](QORIDAKList** made) { return QORCreateQORIDAKList(made); });
}

HRESULT QORFullView::GetPlane(QORMathPlane** plane) try {
  QOR_LIGHT_FAILPOINT();
  if (!plane) return E_FAIL;
  *plane = nullptr;
  if (!m_plane) return E_FAIL;
  *plane = new QORMathPlane(*m_plane);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullView::GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) try {
  QOR_LIGHT_FAILPOINT();
  // Kind 1 is the only one held; another kind fails and leaves the output unchanged.
  if (kind != 1 || !m_thumbnail) return E_FAIL;
  thumbnail = *m_thumbnail;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullView::GetCompoundingViews(QORIDAKViewList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_compounding, [](QORIDAKViewList** made) { return QORCreateQORIDAKViewList(made); });
}

HRESULT QORFullView::IsInverted(CATBoolean* inverted) {
  QOR_LIGHT_FAILPOINT();
  if (!inverted) return E_FAIL;
  *inverted = m_inverted ? 1 : 0;
  return S_OK;
}

HRESULT QORFullView::GetClippingProfile(CATBoolean* inverted, QORRawCollPV* points, QORMathPlane* plane) try {
  QOR_LIGHT_FAILPOINT();
  if (!inverted || !points || !plane) return E_FAIL;
  *inverted = m_inverted ? 1 : 0;
  *plane = m_clippingPlane;
  // Each point becomes its own new double[3] in the stored coordinate order. The view keeps no
  // pointer to it, so freeing it falls to the receiving side.
  for (const auto& p : m_points) points->Append(new double[3]{p[0], p[1], p[2]});
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
