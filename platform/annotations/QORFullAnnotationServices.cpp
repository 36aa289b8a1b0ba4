/*
 * Passes each request to the annotation's own maker and releases the new representation to the
 * caller.
 */
#include "QORFullAnnotationServices.h"

#include "QORFullAnnotation.h"

HRESULT QORFullAnnotationServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullAnnotationServices, QORIDAKAnnotationServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullAnnotationServices::Get2DRepresentation(QORIDAK* annotation, QORRep** rep) {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  // A null annotation, or one that is another implementation of QORIDAK, gives null here and so
  // E_FAIL.
  auto* full = dynamic_cast<QORFullAnnotation*>(annotation);
  if (!full) return E_FAIL;
  QORRep_ptr made = full->MakeTwoDRep();
  if (!made) return E_FAIL;
  *rep = made.release();
  return S_OK;
}

HRESULT QORFullAnnotationServices::GetSurfaceNormalRep(QORIDAK* annotation, QORRep** rep, int /*mode*/) {
  if (!rep) return E_FAIL;
  *rep = nullptr;
  auto* full = dynamic_cast<QORFullAnnotation*>(annotation);
  if (!full) return E_FAIL;
  // Unlike the 2D case, a maker that gives nothing is no failure: the answer is S_OK with *rep
  // null.
  QORRep_ptr made = full->MakeSurfaceNormalRep();
  *rep = made.release();
  return S_OK;
}
