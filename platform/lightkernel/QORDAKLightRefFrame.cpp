/*
 * Keeps a reference frame's attributes, its datums, basic dimensions and axis system as
 * references, and its TTRS links as bare ids. Each Add call appends one entry, and an exception
 * while appending becomes a noted memory failure and E_FAIL. Annotations reach a frame by its
 * position in the set, so the frame stores nothing about them. DetachLinks, called when the set
 * lets its objects go, releases the references.
 */
#include "lightkernel/QORDAKLightRefFrame.h"

#include "framework/QORMetaClass.h"
#include "lightkernel/QORLightText.h"

QORMetaClass* QORDAKLightRefFrame::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightRefFrame", QORTypeOfClass::Component, QORDAKLightAdapt::MetaObject(),
                                  "QORDAKLightRefFrame", "QORDAKLightKernel", sizeof(QORDAKLightRefFrame));
  return meta;
}

QORMetaClass* QORDAKLightRefFrame::GetMetaObject() const { return MetaObject(); }

QORDAKLightRefFrame::QORDAKLightRefFrame() = default;

QORDAKLightRefFrame::~QORDAKLightRefFrame() = default;

HRESULT QORDAKLightRefFrame::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // Only E_NOINTERFACE moves the request on to the base class.
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightRefFrame, QORIDAKLightRefFrame>(this, iid, out);
  return hr == E_NOINTERFACE ? QORDAKLightAdapt::QueryInterface(iid, out) : hr;
}

// Releases the links that could form a cycle of references; the attributes and the TTRS ids hold
// none and stay. A repeated call has nothing more to release.
void QORDAKLightRefFrame::DetachLinks() noexcept {
  m_datums.Clear();
  m_basicDims.Clear();
  m_axisSystemTTRS = nullptr;
}

HRESULT QORDAKLightRefFrame::GetAttributes(char16_t** attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_attributes, attributes);
}

HRESULT QORDAKLightRefFrame::GetAttributes(QORUnicodeString& attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_attributes, attributes);
}

HRESULT QORDAKLightRefFrame::SetAttributes(const char16_t* attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(attributes, m_attributes);
}

HRESULT QORDAKLightRefFrame::SetAttributes(const QORUnicodeString& attributes) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(attributes, m_attributes);
}

HRESULT QORDAKLightRefFrame::GetAllDatumsSimple(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_datums, list);
}

HRESULT QORDAKLightRefFrame::AddDatumSimple(QORBaseUnknown* datum) try {
  QOR_LIGHT_FAILPOINT();
  // Null is refused before the append, so the call leaves the list as it was and readers meet no
  // empty entry.
  if (!datum) return E_INVALIDARG;
  m_datums.Append(datum);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightRefFrame::GetBasicDim(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOut(m_basicDims, list);
}

HRESULT QORDAKLightRefFrame::AddBasicDim(QORBaseUnknown* dimension) try {
  QOR_LIGHT_FAILPOINT();
  if (!dimension) return E_INVALIDARG;
  m_basicDims.Append(dimension);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightRefFrame::GetAxisSystemTTRS(QORBaseUnknown_var& ttrs) {
  QOR_LIGHT_FAILPOINT();
  ttrs = m_axisSystemTTRS;
  return S_OK;
}

// Null is allowed here, unlike in AddDatumSimple and AddBasicDim, and clears the link.
HRESULT QORDAKLightRefFrame::SetAxisSystemTTRS(QORBaseUnknown* ttrs) {
  QOR_LIGHT_FAILPOINT();
  m_axisSystemTTRS = ttrs;
  return S_OK;
}

// The id is stored as given; nothing here checks that the set has an object for it.
HRESULT QORDAKLightRefFrame::AddTTRSLinkID(int id) try {
  QOR_LIGHT_FAILPOINT();
  m_ttrsLinkIds.Append(id);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightRefFrame::GetTTRSLinkIds(QORRawCollint** ids) try {
  QOR_LIGHT_FAILPOINT();
  return HandOutCopy(m_ttrsLinkIds, ids);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
