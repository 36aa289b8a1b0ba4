/*
 * Answers view queries on a light view by translating them into calls on kernel interfaces of the
 * same extended object. The owning set and the active-view test both start from the light set that
 * holds the object, while annotations, plane and type are read from the object itself. No method
 * relies on another having been called first, and exceptions end as return codes.
 */
#include "QOREDAKLightView.h"

#include <memory>

#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightView.h"
#include "lightkernel/QORLightRawList.h"
#include "math/QORMathPlane.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightView, QORTypeOfClass::CodeExtension, "QORDAKLightView")
QOR_TIE(QORIDAKView, QOREDAKLightView)

namespace {

// The owning light set of a light object, or null.
QORIDAKLightSet_var OwningSet(QORBaseUnknown* object) {
  auto light = QORQuery<QORIDAKLightObject>(object);
  QORIDAKLightSet_var set;
  if (!light || FAILED(light->GetLightSet(set.Out()))) return nullptr;
  return set;
}

}  // namespace

HRESULT QOREDAKLightView::GetSet(QORIDAKSet** set) try {
  if (!set) return E_FAIL;
  *set = nullptr;
  QORBaseUnknown* object = GetExtendedObject();
  // The kernel view serves only as a test here: an object that is no light view is refused even if
  // it has a light set.
  if (!ExtendedAs<QORIDAKLightView>()) return E_FAIL;
  const QORIDAKLightSet_var lightSet = OwningSet(object);
  if (!lightSet) return E_FAIL;
  return QORQueryInto(lightSet.get(), set);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightView::GetDAKs(QORIDAKList** list) try {
  if (!list) return E_FAIL;
  if (!*list && (FAILED(QORCreateQORIDAKList(list)) || !*list)) {
    *list = nullptr;
    return E_FAIL;
  }
  auto view = ExtendedAs<QORIDAKLightView>();
  // From here on the caller has a list, so a view that yields nothing leaves it as it is and still
  // succeeds.
  if (!view) return S_OK;
  const QORLightRawList* annotations = nullptr;
  if (FAILED(view->GetDAKList(&annotations)) || !annotations || annotations->Count() < 1) return S_OK;
  // Counts the components added, not the items visited, so skipped items leave no gap: component,
  // null, component land at 0 and 1.
  int position = 0;
  for (const QORBaseUnknown_var& item : *annotations) {
    if (!item) continue;
    auto component = QORQuery<QORIDAKComponent>(item.get());
    if (!component) continue;
    if (FAILED((*list)->Add(component, position))) return E_FAIL;  // memory ran out
    ++position;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightView::IsActiveView(CATBoolean* active) try {
  if (!active) return S_OK;
  const QORIDAKLightSet_var lightSet = OwningSet(GetExtendedObject());
  auto set = QORQuery<QORIDAKSet>(lightSet.get());
  QORIDAKView_var activeView;
  if (!set || FAILED(set->GetActiveView(activeView.Out())) || !activeView) return S_OK;
  // The active view arrives as an interface pointer, so it is brought back to its base object and
  // compared with IsEqual instead of by address.
  auto activeObject = QORQuery<QORBaseUnknown>(activeView.get());
  if (activeObject && activeObject->IsEqual(GetExtendedObject())) *active = 1;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  // Its answer is S_OK whatever happens; *active stays unwritten.
  return S_OK;
}

HRESULT QOREDAKLightView::GetPlane(QORMathPlane** plane) try {
  if (!plane) return E_FAIL;
  *plane = nullptr;
  auto view = ExtendedAs<QORIDAKLightView>();
  if (!view) return E_FAIL;
  QORMathVector n;
  QORMathVector d;
  QORMathPoint o;
  view->GetPlaneNormal(&n.x, &n.y, &n.z);
  view->GetSecondPlaneDirect(&d.x, &d.y, &d.z);
  view->GetPlaneOrigin(&o.x, &o.y, &o.z);
  // The kernel keeps origin, normal and second direction; the first direction is rebuilt from them.
  std::unique_ptr<QORMathPlane> made;
  // Only an exactly null second direction takes the normal-only plane. Otherwise the order of the
  // cross product matters: normal (0,0,1) and second direction (0,1,0) give first direction
  // (1,0,0), and first x second is the normal again; swapping the operands would flip it.
  if (d.x * d.x + d.y * d.y + d.z * d.z == 0.0)
    made = std::make_unique<QORMathPlane>(o, n);
  else
    made = std::make_unique<QORMathPlane>(o, d.Cross(n), d);
  *plane = made.release();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightView::GetViewType(int* type) try {
  if (!type) return E_FAIL;
  *type = 0;
  auto light = ExtendedAs<QORIDAKLightObject>();
  unsigned short code = 0;
  if (!light || FAILED(light->GetType(&code))) return S_OK;
  // The range test comes before the subtraction, so code 0 can't become -1. A result of 0 may mean
  // code 1, an unknown code or a failed read.
  if (code >= 1 && code <= 3) *type = code - 1;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightView::Operation6() { return E_FAIL; }

HRESULT QOREDAKLightView::Operation11() { return E_FAIL; }

HRESULT QOREDAKLightView::Operation12() { return E_FAIL; }
