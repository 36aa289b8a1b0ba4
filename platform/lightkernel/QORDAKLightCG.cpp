/*
 * Keeps two separate lists of integer ids on one light object; adding appends to a list, while
 * reading makes a copy for the caller, so later additions do not show in a list already handed
 * out.
 */
#include "lightkernel/QORDAKLightCG.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKLightCG::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightCG", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightCG", "QORDAKLightKernel", sizeof(QORDAKLightCG));
  return meta;
}

QORMetaClass* QORDAKLightCG::GetMetaObject() const { return MetaObject(); }

QORDAKLightCG::QORDAKLightCG() = default;

QORDAKLightCG::~QORDAKLightCG() = default;

// Only E_NOINTERFACE passes the question on to the base class; any other result, good or bad, is
// final.
HRESULT QORDAKLightCG::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightCG, QORIDAKLightCG>(this, iid, out);
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

// The caller must delete the returned collection. Making the copy can throw, hence the catch.
HRESULT QORDAKLightCG::GetTTRSLinkIds(QORRawCollint** ids) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutCopy(m_ttrsLinkIds, ids);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Duplicates are not checked: adding 7 twice appends it twice.
HRESULT QORDAKLightCG::AddTTRSLinkID(int id) try {
  QOR_LIGHT_FAILPOINT();
  m_ttrsLinkIds.Append(id);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightCG::GetSecondTTRSLinkIds(QORRawCollint** ids) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutCopy(m_secondTTRSLinkIds, ids);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightCG::AddSecondTTRSLinkID(int id) try {
  QOR_LIGHT_FAILPOINT();
  m_secondTTRSLinkIds.Append(id);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
