/*
 * Turns a path of part instances into the list of their geometry ids, from the top element down.
 * The path for an RGE is built on the same walk and may gain the tag of the RGE's own geometry at
 * its end.
 */
#include "fullmodel/QORFullGeomPathServices.h"

#include <memory>

#include "fullmodel/QORFullPartInstance.h"
#include "fullmodel/QORFullRGE.h"
#include "visualization/QORPathElement.h"

HRESULT QORFullGeomPathServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullGeomPathServices, QORIDAKGeomPathServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullGeomPathServices::GetGeomPathId(QORPathElement* path, QORRawCollint& ids) try {
  if (!path) return E_FAIL;
  QORRawCollint found;
  // The walk uses the path's own cursor, so it must be reset first, and the caller's position in
  // the path is lost.
  path->InitToTopElement();
  while (QORBaseUnknown* element = path->NextChildElement()) {
    const auto* instance = dynamic_cast<const QORFullPartInstance*>(element->GetImpl());
    if (!instance) return E_FAIL;
    found.Append(instance->GetGeometryId());
  }
  // Ids are gathered aside and appended only after the last element was accepted, so a refused
  // path leaves the caller's list as it was.
  ids.Append(found);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullGeomPathServices::GetRGEGeomPathId(QORIRGE* rge, QORPathElement* path, QORRawCollPV* paths) try {
  if (!rge || !path || !paths) return E_FAIL;
  auto ids = std::make_unique<QORRawCollint>();
  if (FAILED(GetGeomPathId(path, *ids))) return E_FAIL;
  // A full RGE ends its path with the tag of its geometry in the part.
  if (const auto* full = dynamic_cast<const QORFullRGE*>(rge->GetImpl()); full && full->GetGeometryTag() >= 0)
    ids->Append(full->GetGeometryTag());
  // The new collection passes to the caller's list as a plain pointer, so unique_ptr must let go
  // of it here.
  paths->Append(ids.release());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
