/*
 * Answers which objects the kernel links to a light tolerance as its orientation, intersection and
 * collection planes and the orientation angles. The public getters differ only in the kernel
 * getter and the interface they pass to LinkedPlane, which reads the link and asks the linked
 * object for that interface. The template catches nothing itself, so each getter turns an
 * exception into E_FAIL.
 */
#include "QOREDAKLightToleranceAuxFeatIndicator.h"

#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKGeometry.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightModel.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightToleranceAuxFeatIndicator, QORTypeOfClass::CacheExtension, "QORDAKLightDAK")
QOR_TIE(QORIDAKToleranceAuxFeatIndicator, QOREDAKLightToleranceAuxFeatIndicator)

namespace {

using Getter = HRESULT (QORIDAKLightModel::*)(QORBaseUnknown_var&);

// The object the kernel links through `getter`, asked for I into *out.
template <class I>
HRESULT LinkedPlane(QORBaseUnknown* object, Getter getter, I** out) {
  // Checked first, because every later exit but the failures reads *out.
  QOR_ENSURE_POINTER(out, E_UNEXPECTED);
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  QORBaseUnknown_var linked;
  {
    // The inner scope ends the life of the model handle before the linked object is queried.
    const auto model = QORQuery<QORIDAKLightModel>(object);
    // An object that is no light model leaves *out as the caller set it: a null pointer gives
    // E_FAIL.
    if (!model) return *out ? S_OK : E_FAIL;
    // A read that fails gives E_UNEXPECTED, while a read that succeeds with a null link goes on
    // and ends as E_FAIL.
    QOR_ENSURE_TRUE(SUCCEEDED(((*model).*getter)(linked)), E_UNEXPECTED);
  }
  // The answer of the request is the pointer itself.
  if (linked) linked->QueryInterface(I::ClassId(), reinterpret_cast<void**>(out));
  return *out ? S_OK : E_FAIL;
}

}  // namespace

// The interface asked for is deduced from the type of the argument, so the getter named here must
// link an object that answers it.
HRESULT QOREDAKLightToleranceAuxFeatIndicator::GetOrientationPlaneDF(QORIDAKDatumSimple** plane) try {
  return LinkedPlane(GetExtendedObject(), &QORIDAKLightModel::GetGDTOrientationPlaneDF, plane);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightToleranceAuxFeatIndicator::GetOrientationPlaneAngleCG(QORIDAKGeometry** angle) try {
  return LinkedPlane(GetExtendedObject(), &QORIDAKLightModel::GetGDTOrientationPlaneAngleCG, angle);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightToleranceAuxFeatIndicator::GetOrientationPlaneAngleTED(QORIDAKBasicDim** angle) try {
  return LinkedPlane(GetExtendedObject(), &QORIDAKLightModel::GetGDTOrientationPlaneAngleTED, angle);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightToleranceAuxFeatIndicator::GetIntersectionPlaneDF(QORIDAKDatumSimple** plane) try {
  return LinkedPlane(GetExtendedObject(), &QORIDAKLightModel::GetGDTIntersectionPlaneDF, plane);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightToleranceAuxFeatIndicator::GetCollectionPlaneDF(QORIDAKDatumSimple** plane) try {
  return LinkedPlane(GetExtendedObject(), &QORIDAKLightModel::GetGDTCollectionPlaneDF, plane);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
