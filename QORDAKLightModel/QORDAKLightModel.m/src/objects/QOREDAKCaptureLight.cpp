/*
 * Translates calls on the capture interfaces into reads and writes of the kernel's
 * QORIDAKLightCapture, which is looked up again for each call and not kept. List getters share
 * MakeCaptureList, plain get/set pairs share Forward, and the context type pair shares
 * ContextCapture. The camera is the exception to this pass-through: both camera getters go through
 * CameraUnlessNature, which calls BuildCamera once and then hands out the cached m_camera. Methods
 * that can run out of memory turn the exception into E_FAIL.
 */
#include "QOREDAKCaptureLight.h"

#include <cmath>
#include <utility>

#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "objectmodeler/QORIAlias.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKCaptureLight, QORTypeOfClass::DataExtension, "QORDAKLightCapture")
QOR_LTIE_CHAIN(QORIKOVCapture, QOREDAKCaptureLight)
QOR_LTIE_CHAIN(QORIDAKCapture, QOREDAKCaptureLight)

namespace {

using KernelListRead = HRESULT (QORIDAKLightCapture::*)(const QORLightRawList**);

// A new list of the items of one kernel list that answer Element, at positions 0, 1, 2, ...
// The caller's pointer must be null; on any failure the list in it (the caller's or the new one)
// is released and the pointer nulled.
template <class Element, class List, class Create>
HRESULT MakeCaptureList(QORIDAKLightCapture* capture, List** list, Create create, KernelListRead read) {
  // The one failure that leaves nothing to release, so it returns before the fail helper, which
  // dereferences list, exists.
  if (!list) return E_FAIL;
  // Noted before create runs, because afterwards a list passed in and a list made here look the
  // same. The result of create is not used; a null *list further down tells that it failed.
  const bool passed = *list != nullptr;
  if (!passed) create(list);
  // The exchange nulls the caller's pointer and Adopt takes over the reference that was in it, so
  // the list is released when dropped goes out of scope. Every later failure has to leave through
  // here, or the caller would be handed a half-filled list together with E_FAIL.
  auto fail = [list] {
    const QORVar<List> dropped = QORVar<List>::Adopt(std::exchange(*list, nullptr));
    return E_FAIL;
  };
  if (passed || !*list) return fail();
  const QORLightRawList* items = nullptr;
  if (!capture || FAILED((capture->*read)(&items)) || !items) return fail();
  // Counts the items added, not the items read, so the new list has no gaps. For kernel items A,
  // null, B, C where B does not answer Element, A goes to position 0 and C to position 1.
  int position = 0;
  for (const QORBaseUnknown_var& item : *items) {
    if (!item) continue;
    auto element = QORQuery<Element>(item.get());
    if (!element) continue;
    if (FAILED((*list)->Add(element, position))) return fail();  // memory ran out
    ++position;
  }
  return S_OK;
}

// The vector made unit length (left as it is when its squared length is 0 or 1).
QORMathVector Unit(const QORMathVector& v) {
  // The squared length is enough to spot the two cases that need no division: 0, where dividing
  // would give NaN, and exactly 1. For (3, 0, 4) it is 25, the length is 5 and the result is (0.6,
  // 0, 0.8).
  const double squared = v.x * v.x + v.y * v.y + v.z * v.z;
  if (squared == 0.0 || squared == 1.0) return v;
  const double length = std::sqrt(squared);
  return {v.x / length, v.y / length, v.z / length};
}

// An exact comparison with no tolerance: a very short vector still counts as a direction.
bool IsNull(const QORMathVector& v) { return v.x == 0.0 && v.y == 0.0 && v.z == 0.0; }

// A kernel flag read as a boolean that is only ever set to true.
HRESULT RaiseWhenSet(QORIDAKLightCapture* capture, HRESULT (QORIDAKLightCapture::*read)(int*), CATBoolean* out) {
  if (!out) return E_FAIL;
  int value = 0;
  // A missing capture, a failed read and a kernel value of 0 all leave *out as the caller preset
  // it, and the answer is still S_OK. With *out preset to 0, a kernel value of 5 gives 1, not 5.
  if (capture && SUCCEEDED((capture->*read)(&value)) && value != 0) *out = 1;
  return S_OK;
}

// The light capture of the object for the context type, with the reports its operations give.
QORIDAKLightCapture_var ContextCapture(QORBaseUnknown* object) {
  // Two different failures are reported apart: a query that fails, and a query that succeeds but
  // yields no pointer. Both return null, so GetContextType and SetContextType only turn null into
  // E_UNEXPECTED and do not report again.
  HRESULT hr = S_OK;
  auto capture = QORQuery<QORIDAKLightCapture>(object, &hr);
  QOR_ENSURE_TRUE(SUCCEEDED(hr), nullptr);
  if (!capture) QOR_REPORT_POINTER();
  return capture;
}

// Hands a call on to the kernel's capture of the extended object: E_FAIL when it has none, or
// when memory runs out.
template <class Call>
HRESULT Forward(const QORExtension& extension, Call call) try {
  // The local variable holds the capture for as long as the call runs. Arguments are not checked
  // here, so a null pointer from the caller reaches the kernel's method unchanged.
  const auto capture = extension.ExtendedAs<QORIDAKLightCapture>();
  return capture ? call(*capture) : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

}  // namespace

QOREDAKCaptureLight::QOREDAKCaptureLight(QORBaseUnknown* object) : QORExtension(object) {}

// Drops only the extension's own reference. Cameras handed out earlier carry a reference of their
// own and outlive it.
QOREDAKCaptureLight::~QOREDAKCaptureLight() { m_camera = nullptr; }

// Goes from the extended object to its light object, from there to the owning light set, and asks
// that set for QORIKOVSet. The local lightSet keeps the set referenced until the query has given
// the caller a reference.
HRESULT QOREDAKCaptureLight::GetSet(QORIKOVSet** set) try {
  if (!set) return E_FAIL;
  *set = nullptr;
  auto light = ExtendedAs<QORIDAKLightObject>();
  QORIDAKLightSet_var lightSet;
  if (!light || FAILED(light->GetLightSet(lightSet.Out())) || !lightSet) return E_FAIL;
  return QORQueryInto(lightSet.get(), set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetSet(QORIDAKSet** set) try {
  if (!set) return E_FAIL;
  *set = nullptr;
  QORIKOVSet_var kovSet;
  // The type of kovSet.Out() selects the QORIKOVSet overload above, so a set must answer both
  // interfaces to be returned from here.
  const HRESULT hr = GetSet(kovSet.Out());
  // A failing code is passed on as it is; success with a null set becomes E_FAIL, so S_OK from the
  // inner call never hides a missing set.
  if (FAILED(hr) || !kovSet) return FAILED(hr) ? hr : E_FAIL;
  return QORQueryInto(kovSet.get(), set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetCaptureFlag(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = m_captureFlag;
  return S_OK;
}

// Only stores the value for GetCaptureFlag; no other method here reads it.
HRESULT QOREDAKCaptureLight::SetCaptureFlag(unsigned char flag) {
  m_captureFlag = flag;
  return S_OK;
}

// Besides what SetCameraFlag stored, this can be the 1 that BuildCamera writes once a camera
// exists.
HRESULT QOREDAKCaptureLight::GetCameraFlag(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = m_cameraFlag;
  return S_OK;
}

// Changes the flag alone: clearing it does not drop m_camera or cause a rebuild.
HRESULT QOREDAKCaptureLight::SetCameraFlag(unsigned char flag) {
  m_cameraFlag = flag;
  return S_OK;
}

HRESULT QOREDAKCaptureLight::GetDAKs(QORIDAKList** list) try {
  // The temporary from ExtendedAs lives until the whole call has ended, so the raw pointer taken
  // from it stays valid inside MakeCaptureList. The other list getters rely on the same rule.
  return MakeCaptureList<QORIDAKComponent>(
      ExtendedAs<QORIDAKLightCapture>().get(), list, [](QORIDAKList** made) { return QORCreateQORIDAKList(made); },
      &QORIDAKLightCapture::GetDAKs);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetSubCaptures(QORIDAKCaptureList** list) try {
  // Asks the items only for QORBaseUnknown, so they are not filtered by a capture interface as
  // GetDAKs and GetViews filter theirs.
  return MakeCaptureList<QORBaseUnknown>(ExtendedAs<QORIDAKLightCapture>().get(), list, &QORCreateQORIDAKCaptureList,
                                         &QORIDAKLightCapture::GetDAKCaptures);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetViews(QORIDAKViewList** list) try {
  return MakeCaptureList<QORIDAKView>(
      ExtendedAs<QORIDAKLightCapture>().get(), list,
      [](QORIDAKViewList** made) { return QORCreateQORIDAKViewList(made); }, &QORIDAKLightCapture::GetDAKViews);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetGeometries(QORIUnknownList** list) try {
  return MakeCaptureList<QORBaseUnknown>(
      ExtendedAs<QORIDAKLightCapture>().get(), list,
      [](QORIUnknownList** made) { return QORCreateQORIUnknownList(made); }, &QORIDAKLightCapture::GetDAKCGs);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetActiveView(QORIDAKView** view) try {
  if (!view) return E_FAIL;
  *view = nullptr;
  auto capture = ExtendedAs<QORIDAKLightCapture>();
  if (!capture) return E_FAIL;
  QORBaseUnknown_var active;
  // A successful read that gives no view counts as a failure too. An active object that is found
  // but does not answer QORIDAKView gives the result of the query below.
  if (FAILED(capture->GetActiveView(active.Out())) || !active) return E_FAIL;
  return QORQueryInto(active.get(), view);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetActiveViewState(CATBoolean* state) {
  return RaiseWhenSet(ExtendedAs<QORIDAKLightCapture>().get(), &QORIDAKLightCapture::GetActiveViewState, state);
}

HRESULT QOREDAKCaptureLight::GetClippingPlane(CATBoolean* clipping) {
  return RaiseWhenSet(ExtendedAs<QORIDAKLightCapture>().get(), &QORIDAKLightCapture::GetClippingPlane, clipping);
}

// Shares its camera with GetEquivalentCamera; the two differ only in the nature they refuse. A
// capture of nature "RealCamera" answers here and fails there, "EquivalentCamera" does the
// reverse, and with another nature both hand out the same object.
HRESULT QOREDAKCaptureLight::GetCamera(QORI3DCamera** camera) try {
  return CameraUnlessNature(u"EquivalentCamera", camera);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetEquivalentCamera(QORI3DCamera** camera) try {
  return CameraUnlessNature(u"RealCamera", camera);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::CameraUnlessNature(const char16_t* refused, QORI3DCamera** camera) {
  // Cleared before the first possible exit, so a refused nature or a failed build leaves the
  // caller with null. The null argument itself is turned down further on.
  if (camera) *camera = nullptr;
  QORUnicodeString nature;
  // A nature that cannot be read is treated as empty, which matches neither refused name, so the
  // camera is still offered. The reset also discards text a failing call may have left behind.
  if (auto capture = ExtendedAs<QORIDAKLightCapture>(); capture && FAILED(capture->GetNature(nature)))
    nature = QORUnicodeString();
  if (nature == QORUnicodeString(refused) || !camera) return E_FAIL;
  // A failed build leaves m_camera null, so the next getter call tries again; after a success the
  // kernel's camera data is not read again. The copy made below adds a reference and Detach passes
  // it to the caller, while m_camera keeps its own.
  if (!m_camera) BuildCamera();
  if (!m_camera) return E_FAIL;
  *camera = QORI3DCamera_var(m_camera).Detach();
  return S_OK;
}

// Gives no result: success shows only in m_camera, which CameraUnlessNature tests afterwards. Each
// early return comes before m_camera and m_cameraFlag are touched.
void QOREDAKCaptureLight::BuildCamera() {
  QORBaseUnknown* object = GetExtendedObject();
  auto capture = QORQuery<QORIDAKLightCapture>(object);
  if (!capture) return;
  QORUnicodeString name("Camera");
  QORMathPoint origin;
  QORMathVector direction;
  QORMathVector zenith;
  capture->GetOrigin(&origin.x, &origin.y, &origin.z);
  capture->GetDirection(&direction.x, &direction.y, &direction.z);
  capture->GetZenith(&zenith.x, &zenith.y, &zenith.z);
  // Has to come before Unit, which gives a null vector back unchanged, and so before a camera is
  // made that could not be oriented.
  if (IsNull(direction) || IsNull(zenith)) return;
  direction = Unit(direction);
  zenith = Unit(zenith);
  // "Camera" remains the name only when the object does not answer QORIAlias.
  if (auto alias = QORQuery<QORIAlias>(object)) name = alias->GetAlias();

  auto made = QORMake<QORFrm3DCamera>(name, origin, direction, zenith);
  QORMathPoint target;
  capture->GetTarget(&target.x, &target.y, &target.z);
  made->SetTarget(target);
  int type = 0;
  capture->GetCameraType(&type);
  made->SetType(type);
  unsigned char manageAngle = 0;
  // The angle is passed on only when the capture manages it; otherwise the camera keeps the view
  // angle it was constructed with. The zoom below follows the same rule.
  if (SUCCEEDED(capture->GetManageCameraAngle(&manageAngle)) && manageAngle != 0) {
    double angle = 0.0;
    capture->GetCameraAngle(&angle);
    made->SetViewAngle(angle);
  }
  unsigned char manageZoom = 0;
  if (SUCCEEDED(capture->GetManageCameraZoom(&manageZoom)) && manageZoom != 0) {
    double zoom = 0.0;
    capture->GetCameraZoom(&zoom);
    made->SetZoom(zoom);
  }
  m_camera = nullptr;
  // The query gives m_camera its own reference, so the camera survives when the local made goes
  // out of scope. The flag rises only if the new object really answers QORI3DCamera.
  m_camera = QORQuery<QORI3DCamera>(made.get());
  if (m_camera) m_cameraFlag = 1;
}

HRESULT QOREDAKCaptureLight::GetAttributes(char16_t** attributes) {
  // Capturing the parameter by reference is fine because Forward runs the lambda before it
  // returns. The five methods after this one work the same way, so a new pass-through needs no
  // lookup or exception handling of its own.
  return Forward(*this, [&](QORIDAKLightCapture& c) { return c.GetAttributes(attributes); });
}

HRESULT QOREDAKCaptureLight::SetAttributes(const char16_t* attributes) {
  return Forward(*this, [&](QORIDAKLightCapture& c) { return c.SetAttributes(attributes); });
}

HRESULT QOREDAKCaptureLight::GetViewMode(int* mode) {
  return Forward(*this, [&](QORIDAKLightCapture& c) { return c.GetViewMode(mode); });
}

HRESULT QOREDAKCaptureLight::SetViewMode(int mode) {
  return Forward(*this, [&](QORIDAKLightCapture& c) { return c.SetViewMode(mode); });
}

HRESULT QOREDAKCaptureLight::GetManageViewMode(unsigned char* flag) {
  return Forward(*this, [&](QORIDAKLightCapture& c) { return c.GetManageViewMode(flag); });
}

HRESULT QOREDAKCaptureLight::SetManageViewMode(unsigned char flag) {
  return Forward(*this, [&](QORIDAKLightCapture& c) { return c.SetManageViewMode(flag); });
}

HRESULT QOREDAKCaptureLight::Is3DShapeExternalLinksSupported(CATBoolean* supported) try {
  // Checked and then cleared before the kernel is asked, so each later failure leaves the caller
  // with false.
  QOR_ENSURE_POINTER(supported, E_UNEXPECTED);
  *supported = 0;
  auto capture = ExtendedAs<QORIDAKLightCapture>();
  QOR_ENSURE_TRUE(capture, E_UNEXPECTED);
  unsigned char value = 0;
  QOR_ENSURE_TRUE(SUCCEEDED(capture->Check3DShapeExternalLinksSupported(value)), E_UNEXPECTED);
  if (value != 0) *supported = 1;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetManageFavoriteContext(CATBoolean* manage) try {
  auto capture = ExtendedAs<QORIDAKLightCapture>();
  QOR_ENSURE_POINTER(capture, E_UNEXPECTED);
  unsigned char value = 0;
  const HRESULT hr = capture->GetManageFavoriteContext(value);
  // Written before the result is looked at, so the caller can receive a value together with a
  // failing result; it is 0 if the kernel left value alone. A null pointer is no error here: the
  // kernel is still asked and its result returned.
  if (manage) *manage = value != 0 ? 1 : 0;
  return hr;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::GetContextType(unsigned int* type) try {
  QOR_ENSURE_POINTER(type, E_UNEXPECTED);
  auto capture = ContextCapture(GetExtendedObject());
  if (!capture) return E_UNEXPECTED;
  // Read into a local first, so a failed read leaves the caller's *type as it was.
  unsigned int value = 0;
  QOR_ENSURE_TRUE(SUCCEEDED(capture->GetContextType(&value)), E_UNEXPECTED);
  *type = value;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::SetContextType(unsigned int type) try {
  auto capture = ContextCapture(GetExtendedObject());
  if (!capture) return E_UNEXPECTED;
  QOR_ENSURE_TRUE(SUCCEEDED(capture->SetContextType(type)), E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKCaptureLight::CaptureOperation7() { return E_FAIL; }

HRESULT QOREDAKCaptureLight::Operation33() { return E_FAIL; }

HRESULT QOREDAKCaptureLight::Operation34() { return E_FAIL; }

HRESULT QOREDAKCaptureLight::Operation59() { return S_OK; }
