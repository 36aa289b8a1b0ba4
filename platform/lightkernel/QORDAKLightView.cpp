/*
 * Stores what a view is told about its planes, sketch, points, hatching and reframe area, and
 * gives it back without computing anything from it. The three lists start unset: Held makes one on
 * first use, from an Add or an Init, and until then HandOut answers null. The annotation and
 * compounding view lists point at other objects, so DetachLinks drops those two and leaves the
 * rest. Methods that append catch exceptions and answer E_FAIL.
 */
#include "lightkernel/QORDAKLightView.h"

#include <utility>

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKLightView::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // The base's meta object is fetched as an argument, so it is asked for before this class's own.
  // A null answer is not remembered: the next call tries again.
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightView", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightView", "QORDAKLightKernel", sizeof(QORDAKLightView));
  return meta;
}

QORMetaClass* QORDAKLightView::GetMetaObject() const { return MetaObject(); }

QORDAKLightView::QORDAKLightView() = default;

QORDAKLightView::~QORDAKLightView() = default;

HRESULT QORDAKLightView::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightView, QORIDAKLightView>(this, iid, out);
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

void QORDAKLightView::DetachLinks() noexcept {
  // Resetting the optional returns the list to unset, not to empty, so a later GetDAKList hands
  // out null until something is added again.
  m_annotations.reset();
  m_compoundingViews.reset();
}

HRESULT QORDAKLightView::GetPlaneOrigin(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_planeOrigin.CopyTo(x, y, z);
}

HRESULT QORDAKLightView::SetPlaneOrigin(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_planeOrigin = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightView::GetPlaneNormal(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_planeNormal.CopyTo(x, y, z);
}

HRESULT QORDAKLightView::SetPlaneNormal(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  // The normal is stored as given and not scaled to length 1: (0, 0, 2) is kept as (0, 0, 2).
  m_planeNormal = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightView::GetSecondPlaneDirect(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_secondPlaneDirection.CopyTo(x, y, z);
}

HRESULT QORDAKLightView::SetSecondPlaneDirect(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_secondPlaneDirection = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightView::GetDAKList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_annotations, list);
}

HRESULT QORDAKLightView::AddDAK(QORBaseUnknown* annotation) try {
  QOR_LIGHT_FAILPOINT();
  // Tested before Held is called, so a refused null leaves an unset list unset.
  if (!annotation) return E_INVALIDARG;
  Held(m_annotations).Append(annotation);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightView::InitDAKList() {
  QOR_LIGHT_FAILPOINT();
  // The returned list is ignored; the call is made for its effect of turning an unset list into an
  // empty one. Annotations already there stay.
  Held(m_annotations);
  return S_OK;
}

HRESULT QORDAKLightView::GetCompoundingViews(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_compoundingViews, list);
}

HRESULT QORDAKLightView::AddCompoundingView(QORBaseUnknown* view) try {
  QOR_LIGHT_FAILPOINT();
  if (!view) return E_INVALIDARG;
  Held(m_compoundingViews).Append(view);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightView::InitCompoundingViews() {
  QOR_LIGHT_FAILPOINT();
  Held(m_compoundingViews);
  return S_OK;
}

HRESULT QORDAKLightView::GetSketchMngt(unsigned char* management) {
  QOR_LIGHT_FAILPOINT();
  if (!management) return E_INVALIDARG;
  *management = m_sketchMngt;
  return S_OK;
}

HRESULT QORDAKLightView::SetSketchMngt(unsigned char management) {
  QOR_LIGHT_FAILPOINT();
  m_sketchMngt = management;
  return S_OK;
}

HRESULT QORDAKLightView::GetInverted(int* inverted) {
  QOR_LIGHT_FAILPOINT();
  if (!inverted) return E_INVALIDARG;
  *inverted = m_inverted;
  return S_OK;
}

HRESULT QORDAKLightView::SetInverted(int inverted) {
  QOR_LIGHT_FAILPOINT();
  // Kept as a plain int and not reduced to 0 or 1, so setting 5 gives 5 back.
  m_inverted = inverted;
  return S_OK;
}

HRESULT QORDAKLightView::GetSketchOrigin(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_sketchOrigin.CopyTo(x, y, z);
}

HRESULT QORDAKLightView::SetSketchOrigin(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_sketchOrigin = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightView::GetSketchNormal(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_sketchNormal.CopyTo(x, y, z);
}

HRESULT QORDAKLightView::SetSketchNormal(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_sketchNormal = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightView::GetPoints(const QORLightRawDoubleList** points) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_points, points);
}

HRESULT QORDAKLightView::AddPoints(double x, double y, double z) try {
  QOR_LIGHT_FAILPOINT();
  Held(m_points).AppendPoint(x, y, z);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightView::InitPoints() {
  QOR_LIGHT_FAILPOINT();
  // Lets a client tell a view with an empty point list from one whose points were never set.
  Held(m_points);
  return S_OK;
}

HRESULT QORDAKLightView::GetHatchRep(QORRep** rep) {
  QOR_LIGHT_FAILPOINT();
  if (!rep) return E_INVALIDARG;
  *rep = m_hatchRep.get();
  return S_OK;
}

HRESULT QORDAKLightView::SetHatchRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) {
  QOR_LIGHT_FAILPOINT();
  // The previous representation is released by this assignment, and an empty rep simply clears the
  // field.
  m_hatchRep = std::move(rep);
  return S_OK;
}

HRESULT QORDAKLightView::GetReframeArea(double* cornerX, double* cornerY, double* width, double* length) {
  QOR_LIGHT_FAILPOINT();
  // All four pointers are tested before the first write, so a refused call leaves every output
  // untouched.
  if (!cornerX || !cornerY || !width || !length) return E_INVALIDARG;
  *cornerX = m_reframeCornerX;
  *cornerY = m_reframeCornerY;
  *width = m_reframeWidth;
  *length = m_reframeLength;
  return S_OK;
}

HRESULT QORDAKLightView::SetReframeArea(double cornerX, double cornerY, double width, double length) {
  QOR_LIGHT_FAILPOINT();
  m_reframeCornerX = cornerX;
  m_reframeCornerY = cornerY;
  m_reframeWidth = width;
  m_reframeLength = length;
  return S_OK;
}

HRESULT QORDAKLightView::GetVersion(int* version) {
  QOR_LIGHT_FAILPOINT();
  if (!version) return E_INVALIDARG;
  *version = m_version;
  return S_OK;
}

HRESULT QORDAKLightView::SetVersion(int version) {
  QOR_LIGHT_FAILPOINT();
  m_version = version;
  return S_OK;
}
