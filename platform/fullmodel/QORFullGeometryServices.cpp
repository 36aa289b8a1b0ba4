/*
 * Copies the constructed geometries of a product into a new list for the caller. The list is
 * filled under a local holder and handed over at the end, so a failure on the way leaves the
 * caller with null.
 */
#include "fullmodel/QORFullGeometryServices.h"

#include "annotations/QORIDAKGeometryList.h"
#include "fullmodel/QORFullProduct.h"

HRESULT QORFullGeometryServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullGeometryServices, QORIKOVGeometryServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullGeometryServices::GetConstructedGeometries(QORIProduct* product, QORIDAKGeometryList** list) try {
  if (!list) return E_FAIL;
  *list = nullptr;
  // The product pointer itself is cast, so the object must be a QORFullProduct; null fails here
  // too.
  auto* full = dynamic_cast<QORFullProduct*>(product);
  if (!full) return E_FAIL;
  QORIDAKGeometryList_var made;
  if (FAILED(QORCreateQORIDAKGeometryList(made.Out())) || !made) return E_FAIL;
  for (const QORBaseUnknown_var& geometry : full->GetConstructedGeometries())
    if (auto component = QORIDAKComponent_var::CastTo(geometry.get())) made->Add(component, made->Count());
  *list = made.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
