/*
 * Keeps what a capture shows and hands it out as stored values, new lists or new references.
 * QueryInterface lets the state of the capture decide which optional interfaces it answers, so a
 * setter can make one appear later. DropLinks ends the references to annotations, views,
 * geometries and other captures; QORFullAnnotationSet calls it from its destructor for the
 * captures it holds.
 */
#include "fullmodel/QORFullCapture.h"

#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIUnknownList.h"
#include "fullmodel/QORFullListFill.h"

HRESULT QORFullCapture::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // The class derives from the optional interfaces whatever its state, so they must be refused
  // before QORAnswerInterfaces could answer them. Returning here also keeps the facts and the base
  // class from being asked. SetRepresentation sets this flag even when it is given a null
  // representation.
  if (iid == IID_QORI3DGeoVisu && !m_geoVisu) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (iid == IID_QORIKOVThumbnail && !m_thumbnail) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The flag is tested rather than m_urls, because a capture given nullopt by SetURLs still
  // answers this interface and then hands out a null list.
  if (iid == IID_QORILOQURLLink && !m_urlLink) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullCapture, QORIDAKCapture, QORIKOVCapture, QORI3DGeoVisu, QORIKOVThumbnail,
                          QORILOQURLLink>(this, iid, out) == S_OK)
    return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullCapture::GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) try {
  QOR_LIGHT_FAILPOINT();
  list.reset();
  // The caller owns a copy, so changing it does not touch the capture. A null list means that no
  // URLs are held, which differs from a list that is empty.
  if (m_urls) list = std::make_unique<QORListValQORUnicodeString>(*m_urls);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// A capture without attribute text succeeds with a null pointer, so a null result is not a failure
// here.
HRESULT QORFullCapture::GetAttributes(char16_t** attributes) try {
  QOR_LIGHT_FAILPOINT();
  if (!attributes) return E_INVALIDARG;
  *attributes = m_attributes ? m_attributes->ConvertToWChar() : nullptr;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullCapture::SetAttributes(const char16_t* attributes) try {
  QOR_LIGHT_FAILPOINT();
  // From here on the text counts as present, even if it is empty; SetAttributeText with nullopt
  // removes it again.
  m_attributes = QORUnicodeString(attributes);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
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
  // The output is already null when this fails. Otherwise a temporary copy takes its own reference
  // and Detach gives that one to the caller, leaving m_activeView in place.
  if (!m_activeView) return E_FAIL;
  *view = QORIDAKView_var(m_activeView).Detach();
  return S_OK;
}

int QORFullCapture::IsAKindOf(const char* name) const {
  if (name)
    for (const std::string& kind : m_kindNames)
      if (kind == name) return 1;
  return QORBaseUnknown::IsAKindOf(name);
}

// Cameras, representation, thumbnail and plain values are kept. Afterwards the lists are filled
// from empty vectors and GetActiveView fails.
void QORFullCapture::DropLinks() noexcept {
  m_daks.clear();
  m_views.clear();
  m_geometries.clear();
  m_subCaptures.clear();
  m_activeView = nullptr;
  DropFactLinks();
}

HRESULT QORFullCapture::GetDAKs(QORIDAKList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_daks, [](QORIDAKList** made) { return QORCreateQORIDAKList(made); });
}

HRESULT QORFullCapture::GetViews(QORIDAKViewList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_views, [](QORIDAKViewList** made) { return QORCreateQORIDAKViewList(made); });
}

HRESULT QORFullCapture::GetGeometries(QORIUnknownList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_geometries, [](QORIUnknownList** made) { return QORCreateQORIUnknownList(made); });
}

HRESULT QORFullCapture::GetSubCaptures(QORIDAKCaptureList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_subCaptures,
                            [](QORIDAKCaptureList** made) { return QORCreateQORIDAKCaptureList(made); });
}

HRESULT QORFullCapture::GetActiveViewState(CATBoolean* state) {
  QOR_LIGHT_FAILPOINT();
  if (!state) return E_INVALIDARG;
  *state = m_activeViewState;
  return S_OK;
}

namespace {
// Shared by both camera getters, so a missing camera gives E_FAIL with a null output in either
// case, and a held one is returned with a reference for the caller.
HRESULT HandOut(const QORI3DCamera_var& held, QORI3DCamera** camera) {
  if (!camera) return E_INVALIDARG;
  *camera = nullptr;
  if (!held) return E_FAIL;
  *camera = QORI3DCamera_var(held).Detach();
  return S_OK;
}
}  // namespace

HRESULT QORFullCapture::GetCamera(QORI3DCamera** camera) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_camera, camera);
}

HRESULT QORFullCapture::GetEquivalentCamera(QORI3DCamera** camera) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_equivalentCamera, camera);
}

HRESULT QORFullCapture::GetViewMode(int* mode) {
  QOR_LIGHT_FAILPOINT();
  if (!mode) return E_INVALIDARG;
  // The optional separates a mode of 0, which is a valid answer, from no mode at all, which fails
  // and leaves the output untouched.
  if (!m_viewMode) return E_FAIL;
  *mode = *m_viewMode;
  return S_OK;
}

HRESULT QORFullCapture::GetContextType(unsigned int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  // Unlike the view mode, the context type starts at 0, so a new capture answers 0 with S_OK. It
  // fails after SetContextTypeValue has been given nullopt.
  if (!m_contextType) return E_FAIL;
  *type = *m_contextType;
  return S_OK;
}

HRESULT QORFullCapture::GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) try {
  QOR_LIGHT_FAILPOINT();
  // Kind 2, for example, fails even when a picture is held, and the caller's thumbnail is then
  // left as it was.
  if (kind != 1 || !m_thumbnail) return E_FAIL;
  thumbnail = *m_thumbnail;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
