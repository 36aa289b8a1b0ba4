/*
 * Stores what a capture refers to and the camera and display values that go with it, and gives
 * them back unchanged. Links to other light objects sit in four optional lists and one active
 * view; adding or initialising creates a list, reading lends a pointer to it, and DetachLinks
 * takes all of these back to the unset state. Plain values are copied in and out without range
 * checks or effects on each other. The hidden and visible paths are owned here and only lent to
 * readers. Methods that append or collect paths turn exceptions into E_FAIL, so a failed call
 * reports through its result.
 */
#include "lightkernel/QORDAKLightCapture.h"

#include <utility>

#include "framework/QORMetaClass.h"
#include "lightkernel/QORLightText.h"

// The pointer is looked up on the first call and reused afterwards; a null result is not kept as
// final, so the next call looks again. The base class's meta object is an argument, so it is
// obtained before this one.
QORMetaClass* QORDAKLightCapture::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightCapture", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightCapture", "QORDAKLightKernel", sizeof(QORDAKLightCapture));
  return meta;
}

QORMetaClass* QORDAKLightCapture::GetMetaObject() const { return MetaObject(); }

QORDAKLightCapture::QORDAKLightCapture() = default;

QORDAKLightCapture::~QORDAKLightCapture() = default;

// Tries the capture interface first and asks the base class only on E_NOINTERFACE. Another failure
// is returned as it is, so the base cannot hide it.
HRESULT QORDAKLightCapture::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightCapture, QORIDAKLightCapture>(this, iid, out);
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

// Drops just the members that point at other light objects, which is what breaks cycles such as
// two captures listing each other. Resetting the optionals, instead of emptying the lists, makes
// the list getters give null again, as on a new capture. Camera values, texts and part paths stay,
// since they hold no such links. A new member that links to a light object must be cleared here
// too.
void QORDAKLightCapture::DetachLinks() noexcept {
  m_annotations.reset();
  m_views.reset();
  m_geometries.reset();
  m_captures.reset();
  m_activeView = nullptr;
}

// Gives S_OK with a null list while nothing was added or initialised, so callers must test the
// pointer as well as the result. The list is lent, not copied: the pointer aims into this object
// and is invalid once DetachLinks has run or the capture is gone.
HRESULT QORDAKLightCapture::GetDAKs(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_annotations, list);
}

// Neither the kind of object nor duplicates are checked here; only null is refused.
HRESULT QORDAKLightCapture::AddDAK(QORBaseUnknown* annotation) try {
  QOR_LIGHT_FAILPOINT();
  // Tested before Held, so a refused null does not turn an unset list into an empty one.
  if (!annotation) return E_INVALIDARG;
  // Held creates the list on the first add; later adds go to the same list.
  Held(m_annotations).Append(annotation);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Lent on the same terms as the list of GetDAKs, but set independently of it: adding an annotation
// leaves this one null.
HRESULT QORDAKLightCapture::GetDAKViews(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_views, list);
}

// Adding a view does not make it the active one; SetActiveView does that separately.
HRESULT QORDAKLightCapture::AddDAKView(QORBaseUnknown* view) try {
  QOR_LIGHT_FAILPOINT();
  if (!view) return E_INVALIDARG;
  Held(m_views).Append(view);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightCapture::GetDAKCGs(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_geometries, list);
}

HRESULT QORDAKLightCapture::AddDAKCG(QORBaseUnknown* geometry) try {
  QOR_LIGHT_FAILPOINT();
  if (!geometry) return E_INVALIDARG;
  Held(m_geometries).Append(geometry);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Captures can refer to further captures; these are links beside the owning set's own list, not a
// replacement for it.
HRESULT QORDAKLightCapture::GetDAKCaptures(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_captures, list);
}

HRESULT QORDAKLightCapture::AddDAKCapture(QORBaseUnknown* capture) try {
  QOR_LIGHT_FAILPOINT();
  if (!capture) return E_INVALIDARG;
  Held(m_captures).Append(capture);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Makes "set but empty" distinct from "never set": after this call GetDAKs gives a non-null list
// with no entries. A list that already exists is left alone, so calling this after two adds keeps
// both entries.
HRESULT QORDAKLightCapture::InitDAKs() {
  QOR_LIGHT_FAILPOINT();
  Held(m_annotations);
  return S_OK;
}

HRESULT QORDAKLightCapture::InitDAKViews() {
  QOR_LIGHT_FAILPOINT();
  Held(m_views);
  return S_OK;
}

HRESULT QORDAKLightCapture::InitDAKCGs() {
  QOR_LIGHT_FAILPOINT();
  Held(m_geometries);
  return S_OK;
}

// Like the other three Init methods, this touches its own list only; a caller that wants all four
// non-null must call all four.
HRESULT QORDAKLightCapture::InitDAKCaptures() {
  QOR_LIGHT_FAILPOINT();
  Held(m_captures);
  return S_OK;
}

// Unlike the list getters, this fails when there is nothing to give, and nulls the output. On
// success the caller holds a reference of its own and must release it.
HRESULT QORDAKLightCapture::GetActiveView(QORBaseUnknown** view) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_activeView, view);
}

// Null is accepted and clears the active view. The view is not looked up in the list filled by
// AddDAKView, nor added to it.
HRESULT QORDAKLightCapture::SetActiveView(QORBaseUnknown* view) {
  QOR_LIGHT_FAILPOINT();
  m_activeView = view;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetActiveViewState(int* state) {
  QOR_LIGHT_FAILPOINT();
  if (!state) return E_INVALIDARG;
  *state = m_activeViewState;
  return S_OK;
}

// Independent of the view itself: changing or clearing the active view, even through DetachLinks,
// leaves this state as it was.
HRESULT QORDAKLightCapture::SetActiveViewState(int state) {
  QOR_LIGHT_FAILPOINT();
  m_activeViewState = state;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetClippingPlane(int* clipping) {
  QOR_LIGHT_FAILPOINT();
  if (!clipping) return E_INVALIDARG;
  *clipping = m_clippingPlane;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetClippingPlane(int clipping) {
  QOR_LIGHT_FAILPOINT();
  m_clippingPlane = clipping;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetManageCameraAngle(unsigned char* manage) {
  QOR_LIGHT_FAILPOINT();
  if (!manage) return E_INVALIDARG;
  *manage = m_manageCameraAngle;
  return S_OK;
}

// The byte is stored as given and not reduced to 0 or 1: setting 2 reads back 2, so readers should
// test for non-zero. The other flag setters of this class do the same.
HRESULT QORDAKLightCapture::SetManageCameraAngle(unsigned char manage) {
  QOR_LIGHT_FAILPOINT();
  m_manageCameraAngle = manage;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetManageCameraZoom(unsigned char* manage) {
  QOR_LIGHT_FAILPOINT();
  if (!manage) return E_INVALIDARG;
  *manage = m_manageCameraZoom;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetManageCameraZoom(unsigned char manage) {
  QOR_LIGHT_FAILPOINT();
  m_manageCameraZoom = manage;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetCameraAngle(double* angle) {
  QOR_LIGHT_FAILPOINT();
  if (!angle) return E_INVALIDARG;
  *angle = m_cameraAngle;
  return S_OK;
}

// Stored without conversion or limits, and without looking at the manage flag: setting 0.5 while
// that flag is 0 still reads back 0.5.
HRESULT QORDAKLightCapture::SetCameraAngle(double angle) {
  QOR_LIGHT_FAILPOINT();
  m_cameraAngle = angle;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetCameraZoom(double* zoom) {
  QOR_LIGHT_FAILPOINT();
  if (!zoom) return E_INVALIDARG;
  *zoom = m_cameraZoom;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetCameraZoom(double zoom) {
  QOR_LIGHT_FAILPOINT();
  m_cameraZoom = zoom;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetCameraType(int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_cameraType;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetCameraType(int type) {
  QOR_LIGHT_FAILPOINT();
  m_cameraType = type;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetViewMode(int* mode) {
  QOR_LIGHT_FAILPOINT();
  if (!mode) return E_INVALIDARG;
  *mode = m_viewMode;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetViewMode(int mode) {
  QOR_LIGHT_FAILPOINT();
  m_viewMode = mode;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetManageViewMode(unsigned char* manage) {
  QOR_LIGHT_FAILPOINT();
  if (!manage) return E_INVALIDARG;
  *manage = m_manageViewMode;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetManageViewMode(unsigned char manage) {
  QOR_LIGHT_FAILPOINT();
  m_manageViewMode = manage;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetContextType(unsigned int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_contextType;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetContextType(unsigned int type) {
  QOR_LIGHT_FAILPOINT();
  m_contextType = type;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetVersion(int* version) {
  QOR_LIGHT_FAILPOINT();
  if (!version) return E_INVALIDARG;
  *version = m_version;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetVersion(int version) {
  QOR_LIGHT_FAILPOINT();
  m_version = version;
  return S_OK;
}

// The result comes from the vector's own CopyTo, as for the direction, zenith and target below.
HRESULT QORDAKLightCapture::GetOrigin(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_origin.CopyTo(x, y, z);
}

HRESULT QORDAKLightCapture::SetOrigin(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_origin = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightCapture::GetDirection(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_direction.CopyTo(x, y, z);
}

// The components are kept as passed, with no scaling to unit length: (0, 0, 2) stays (0, 0, 2).
// Nothing here checks that direction and zenith fit together.
HRESULT QORDAKLightCapture::SetDirection(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_direction = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightCapture::GetZenith(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_zenith.CopyTo(x, y, z);
}

HRESULT QORDAKLightCapture::SetZenith(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_zenith = {x, y, z};
  return S_OK;
}

HRESULT QORDAKLightCapture::GetTarget(double* x, double* y, double* z) {
  QOR_LIGHT_FAILPOINT();
  return m_target.CopyTo(x, y, z);
}

HRESULT QORDAKLightCapture::SetTarget(double x, double y, double z) {
  QOR_LIGHT_FAILPOINT();
  m_target = {x, y, z};
  return S_OK;
}

// Both forms read the same stored text; this one hands it out as a character buffer, the next
// writes into the caller's string.
HRESULT QORDAKLightCapture::GetNature(char16_t** nature) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_nature, nature);
}

HRESULT QORDAKLightCapture::GetNature(QORUnicodeString& nature) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_nature, nature);
}

// Either setter replaces the one text that both getters read; the result of the copy is passed on
// to the caller.
HRESULT QORDAKLightCapture::SetNature(const char16_t* nature) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(nature, m_nature);
}

HRESULT QORDAKLightCapture::SetNature(const QORUnicodeString& nature) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(nature, m_nature);
}

HRESULT QORDAKLightCapture::GetAttributes(char16_t** attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_attributes, attributes);
}

HRESULT QORDAKLightCapture::GetAttributes(QORUnicodeString& attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_attributes, attributes);
}

HRESULT QORDAKLightCapture::SetAttributes(const char16_t* attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(attributes, m_attributes);
}

HRESULT QORDAKLightCapture::SetAttributes(const QORUnicodeString& attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(attributes, m_attributes);
}

// Takes a reference, so unlike the pointer getters there is no null argument to refuse. It reports
// the stored byte and works nothing out.
HRESULT QORDAKLightCapture::Check3DShapeExternalLinksSupported(unsigned char& supported) {
  QOR_LIGHT_FAILPOINT();
  supported = m_shapeExternalLinksSupported;
  return S_OK;
}

HRESULT QORDAKLightCapture::Set3DShapeExternalLinksSupported(unsigned char supported) {
  QOR_LIGHT_FAILPOINT();
  m_shapeExternalLinksSupported = supported;
  return S_OK;
}

HRESULT QORDAKLightCapture::GetManageFavoriteContext(unsigned char& manage) {
  QOR_LIGHT_FAILPOINT();
  manage = m_manageFavoriteContext;
  return S_OK;
}

HRESULT QORDAKLightCapture::SetManageFavoriteContext(unsigned char manage) {
  QOR_LIGHT_FAILPOINT();
  m_manageFavoriteContext = manage;
  return S_OK;
}

// Takes the path over on success. On failure the caller still owns it: a null is refused before
// the move, and when the vector cannot grow, push_back throws before it has moved anything.
HRESULT QORDAKLightCapture::AddHiddenPartInstAndBody(std::unique_ptr<QORRawCollint>&& path) try {
  QOR_LIGHT_FAILPOINT();
  if (!path) return E_INVALIDARG;
  m_hiddenPartInstAndBody.push_back(std::move(path));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Appends to the caller's collection without emptying it, so a second call with the same
// collection lists the paths twice. The paths still belong to this capture; the caller must not
// delete them or use them after it is gone.
HRESULT QORDAKLightCapture::GetHiddenPartInstAndBody(QORRawCollPV& paths) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutPaths(m_hiddenPartInstAndBody, paths);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Kept apart from the hidden paths: the same path may be added to both, and neither method looks
// at the other's vector.
HRESULT QORDAKLightCapture::AddVisiblePartInstAndBody(std::unique_ptr<QORRawCollint>&& path) try {
  QOR_LIGHT_FAILPOINT();
  if (!path) return E_INVALIDARG;
  m_visiblePartInstAndBody.push_back(std::move(path));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightCapture::GetVisiblePartInstAndBody(QORRawCollPV& paths) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutPaths(m_visiblePartInstAndBody, paths);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
