/*
 * Describes a referenced element by its geometry, the instance it lies on and its stored id paths.
 * Its path element extends the one its instance builds, so a failure there carries through to
 * here. The build-path and geometry-path interfaces can be switched off, which QueryInterface
 * checks on each call.
 */
#include "fullmodel/QORFullRGE.h"

#include <memory>

#include "fullmodel/QORFullPartInstance.h"
#include "visualization/QORPathElement.h"

HRESULT QORFullRGE::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullRGE, QORIRGE>(this, iid, out) == S_OK) return S_OK;
  // When switched off, the id falls through to the facts and the base class.
  if (m_buildPath && QORAnswerInterfaces<QORFullRGE, QORIBuildPath>(this, iid, out) == S_OK) return S_OK;
  if (m_geomPaths && QORAnswerInterfaces<QORFullRGE, QORIDAKRGEGeomPaths>(this, iid, out) == S_OK) return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

// Defined here because the conversion to QORIProduct needs the complete class, which the header
// only declares.
void QORFullRGE::SetInstance(QORFullPartInstance* instance) {
  QORIProduct* product = instance;  // null stays null
  m_instance = product;
}

void QORFullRGE::DropLinks() noexcept {
  m_geometry = nullptr;
  m_instance = nullptr;
  DropFactLinks();
}

HRESULT QORFullRGE::GetReferencedGeometry(QORBaseUnknown_var& geometry) {
  QOR_LIGHT_FAILPOINT();
  geometry = m_geometry;
  return S_OK;
}

HRESULT QORFullRGE::ExtractPathElement(QORBaseUnknown* context, QORPathElement** path) try {
  if (!path) return E_FAIL;
  *path = nullptr;
  QOR_LIGHT_FAILPOINT();
  QORPathElement_var element;
  if (const auto instance = QORIBuildPath_var::CastTo(m_instance)) {
    QORPathElement* above = nullptr;
    // An instance that cannot give its path fails the whole call, rather than leaving a path that
    // starts too low.
    if (FAILED(instance->ExtractPathElement(context, &above)) || !above) return E_FAIL;
    // Takes over the reference received from the instance, without adding another.
    element = QORPathElement_var::Adopt(above);
  } else {
    // With no instance, or one without QORIBuildPath, the path holds this element alone.
    element = QORMake<QORPathElement>();
  }
  element->AddChildElement(static_cast<QORIRGE*>(this));
  *path = element.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullRGE::HandOut(const std::vector<std::optional<QORRawCollint>>& from, QORRawCollPV* paths) {
  if (!paths) return E_FAIL;
  // Each path is a new heap copy that the list holds as a raw pointer. A missing one is appended
  // as null, so positions still match the order in which paths were added.
  for (const auto& ids : from) paths->Append(ids ? std::make_unique<QORRawCollint>(*ids).release() : nullptr);
  return S_OK;
}

HRESULT QORFullRGE::GetLocalGeomPaths(QORRawCollPV* paths, QORPathElement* /*path*/, QORBaseUnknown* /*context*/) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_local, paths);
}

HRESULT QORFullRGE::GetExtGeomPaths(QORRawCollPV* paths, QORPathElement* /*path*/, QORBaseUnknown* /*context*/) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_external, paths);
}
