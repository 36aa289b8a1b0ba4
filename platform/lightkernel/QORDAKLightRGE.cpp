/*
 * Collects id paths, each a list of integers owned by this object, and hands them all out in one
 * collection.
 */
#include "lightkernel/QORDAKLightRGE.h"

#include <utility>

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKLightRGE::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightRGE", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightRGE", "QORDAKLightKernel", sizeof(QORDAKLightRGE));
  return meta;
}

QORMetaClass* QORDAKLightRGE::GetMetaObject() const { return MetaObject(); }

QORDAKLightRGE::QORDAKLightRGE() = default;

QORDAKLightRGE::~QORDAKLightRGE() = default;

HRESULT QORDAKLightRGE::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightRGE, QORIDAKLightRGE>(this, iid, out);
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

// Takes the path over. When the vector cannot grow, push_back leaves path unmoved, so after E_FAIL
// the caller still owns it. A null path is refused with E_INVALIDARG.
HRESULT QORDAKLightRGE::AddGeomPathId(std::unique_ptr<QORRawCollint>&& path) try {
  QOR_LIGHT_FAILPOINT();
  if (!path) return E_INVALIDARG;
  m_paths.push_back(std::move(path));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Filling the caller's collection may need memory, so the whole body sits in a try block.
HRESULT QORDAKLightRGE::GetGeomPathId(QORRawCollPV& paths) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutPaths(m_paths, paths);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
