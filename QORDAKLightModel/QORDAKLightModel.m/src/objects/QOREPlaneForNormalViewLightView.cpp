#include "QOREPlaneForNormalViewLightView.h"

#include <memory>
#include <utility>

#include "annotations/QORIDAKView.h"

QOR_IMPLEMENT_EXTENSION(QOREPlaneForNormalViewLightView, QORTypeOfClass::CodeExtension, "QORDAKLightView")
QOR_TIE(QORIPlaneForNormalView, QOREPlaneForNormalViewLightView)

namespace {

// The plane the object's QORIDAKView gives, or null.
std::unique_ptr<QORMathPlane> ViewPlane(QORBaseUnknown* object) {
  auto view = object ? QORQuery<QORIDAKView>(object) : QORIDAKView_var();
  if (!view) return nullptr;
  QORMathPlane* raw = nullptr;
  const HRESULT hr = view->GetPlane(&raw);
  // Owned at once, so that a view that fails yet hands a plane out does not leak it.
  std::unique_ptr<QORMathPlane> plane(raw);
  return SUCCEEDED(hr) ? std::move(plane) : nullptr;
}

}  // namespace

void QOREPlaneForNormalViewLightView::GetOriginAndNormal(QORMathPoint& origin, QORMathVector& normal) try {
  QORMathPlane plane;
  if (const auto given = ViewPlane(GetExtendedObject())) plane = *given;
  origin = plane.GetOrigin();
  normal = plane.GetNormal();
} catch (...) {
  QORNoteMemoryFailure();
}

void QOREPlaneForNormalViewLightView::GetPlane(QORMathPlane& plane) try {
  if (const auto given = ViewPlane(GetExtendedObject())) plane = *given;
} catch (...) {
  QORNoteMemoryFailure();
}
