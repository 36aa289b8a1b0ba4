/*
 * Serves annotation service calls for the full model by casting each interface it is given to the
 * concrete full class and asking that object for the result. An object of another class gives
 * E_FAIL. Representations come from the annotation's own makers and pass to the caller through
 * release().
 */
#include "fullmodel/QORFullAnnotationServices.h"

#include <memory>

#include "fullmodel/QORFullAnnotation.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "visualization/QORIBuildPath.h"
#include "visualization/QORPathElement.h"

HRESULT QORFullAnnotationServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullAnnotationServices, QORIDAKAnnotationServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullAnnotationServices::Get2DRepresentation(QORIDAK* annotation, QORRep** rep) try {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  auto* full = dynamic_cast<QORFullAnnotation*>(annotation);
  if (!full) return E_FAIL;
  QORRep_ptr made = full->MakeTwoDRep();
  if (!made) return E_FAIL;
  *rep = made.release();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationServices::GetSurfaceNormalRep(QORIDAK* annotation, QORRep** rep, int /*mode*/) try {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  auto* full = dynamic_cast<QORFullAnnotation*>(annotation);
  if (!full) return E_FAIL;
  // A null representation is handed out with S_OK here, whereas Get2DRepresentation fails on one,
  // so callers must test the pointer as well as the result.
  QORRep_ptr made = full->MakeSurfaceNormalRep();
  *rep = made.release();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationServices::GetSetPathElement(QORIDAKSet* set, QORPathElement& path) try {
  auto* full = dynamic_cast<QORFullAnnotationSet*>(set);
  if (!full || full->IsFailing("GetSetPathElement")) return E_FAIL;
  const auto instance = QORIBuildPath_var::CastTo(full->GetPathInstance());
  // A set without a part instance succeeds and adds nothing to the path.
  if (!instance) return S_OK;
  QORPathElement* made = nullptr;
  const HRESULT hr = instance->ExtractPathElement(nullptr, &made);
  // The reference is adopted before the result is tested, so an element returned along with a
  // failure is released too.
  const auto owned = QORPathElement_var::Adopt(made);
  if (FAILED(hr) || !owned) return E_FAIL;
  // The walk starts at the top element, so the children are appended in path order, after whatever
  // elements the caller's path already holds.
  owned->InitToTopElement();
  while (QORBaseUnknown* element = owned->NextChildElement()) path.AddChildElement(element);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
