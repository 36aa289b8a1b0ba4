/*
 * Keeps a TTRS's geometry paths and the positions of its constructed geometries, and turns those
 * positions into objects through the owning set on request. The path and reference methods catch
 * every exception and answer E_FAIL, so none crosses the interface.
 */
#include "lightkernel/QORDAKLightTTRS.h"

#include <utility>

#include "framework/QORMetaClass.h"
#include "lightkernel/QORDAKLightSet.h"

QORMetaClass* QORDAKLightTTRS::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightTTRS", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightTTRS", "QORDAKLightKernel", sizeof(QORDAKLightTTRS));
  return meta;
}

QORMetaClass* QORDAKLightTTRS::GetMetaObject() const { return MetaObject(); }

QORDAKLightTTRS::QORDAKLightTTRS() = default;

QORDAKLightTTRS::~QORDAKLightTTRS() = default;

HRESULT QORDAKLightTTRS::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightTTRS, QORIDAKLightTTRS>(this, iid, out);
  // Only E_NOINTERFACE passes the request on to the base; any other answer, a failure included, is
  // final.
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

HRESULT QORDAKLightTTRS::GetGeomPathId(QORRawCollPV& paths) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutPaths(m_paths, paths);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRS::AddGeomPathId(std::unique_ptr<QORRawCollint>&& path) try {
  QOR_LIGHT_FAILPOINT();
  if (!path) return E_INVALIDARG;
  // The path changes hands only once the vector has room, so when growing it throws, the caller
  // still owns the path.
  m_paths.push_back(std::move(path));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRS::SetReferencedCGs(const QORRawCollint& indexes) try {
  QOR_LIGHT_FAILPOINT();
  m_referencedCGs = indexes;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRS::GetReferencedCGs(QORListValQORBaseUnknown_var& geometries) try {
  QOR_LIGHT_FAILPOINT();
  QORDAKLightSet* set = OwningSet();
  if (!set) return E_FAIL;
  // A position without an object is skipped: positions 2 and 5 in a list of three append just the
  // second geometry. Entries already in geometries stay.
  for (int position : m_referencedCGs)
    if (QORBaseUnknown* geometry = set->ItemAt(QORLightListKind::CG, position)) geometries.Append(geometry);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
