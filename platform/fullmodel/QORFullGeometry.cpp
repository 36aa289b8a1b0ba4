/*
 * Presents one in-memory geometry through many interfaces, some of which are offered only while
 * the matching data is set. QueryInterface makes that choice from the same members that the
 * setters fill and the getters read, so setting or dropping data changes what the object answers.
 * The getters can be made to fail on request.
 */
#include "fullmodel/QORFullGeometry.h"

#include "ttrs/QORITTRSList.h"

namespace {
HRESULT AddAll(const std::vector<QORBaseUnknown_var>& items, QORITTRSList** list) {
  if (!list) return E_FAIL;
  // A list the caller already has is extended, and one is created only when the pointer is null,
  // so the pointer must be initialized.
  if (!*list && FAILED(QORCreateQORITTRSList(list))) return E_FAIL;
  for (const QORBaseUnknown_var& item : items)
    if (auto ttrs = QORITTRS_var::CastTo(item.get())) (*list)->Add(ttrs, (*list)->Count());
  return S_OK;
}
}  // namespace

HRESULT QORFullGeometry::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // Must come before the general answer below, which includes this interface and would otherwise
  // grant it.
  if (iid == IID_QORI3DGeoVisu && !m_geoVisu) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullGeometry, QORIKOVGeometry, QORIDAKComponent, QORIDAKGeometry, QORI3DGeoVisu>(
          this, iid, out) == S_OK)
    return S_OK;
  if (m_type && QORAnswerInterfaces<QORFullGeometry, QORIDAKSemanticValidity>(this, iid, out) == S_OK) return S_OK;
  // The two types exclude each other: the flag picks 44 or 42, and without a related geometry
  // neither is offered.
  if (m_related && m_related44 && QORAnswerInterfaces<QORFullGeometry, QORIDAKGeometryType44>(this, iid, out) == S_OK)
    return S_OK;
  if (m_related && !m_related44 && QORAnswerInterfaces<QORFullGeometry, QORIDAKGeometryType42>(this, iid, out) == S_OK)
    return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullGeometry::GetTTRSList(QORITTRSList** list) try {
  QOR_LIGHT_FAILPOINT();
  return AddAll(m_ttrs, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullGeometry::GetTRepList(QORITTRSList** list) try {
  QOR_LIGHT_FAILPOINT();
  return AddAll(m_trep, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

void QORFullGeometry::SetSemanticType(const IID& type, const IID& family) {
  // Only the addresses are kept, so both identifiers must outlive this geometry. A temporary must
  // not be passed.
  m_type = &type;
  m_family = &family;
}

void QORFullGeometry::SetRelatedGeometry(QORBaseUnknown* geometry, bool type44) {
  m_related = geometry;
  m_related44 = type44;
}

void QORFullGeometry::DropLinks() noexcept {
  m_ttrs.clear();
  m_trep.clear();
  // This also ends the answers for type 44 and 42, while the semantic type, the status and the
  // representation remain.
  m_related = nullptr;
  DropFactLinks();
}

HRESULT QORFullGeometry::GetStatus(int* status) {
  QOR_LIGHT_FAILPOINT();
  if (!status) return E_FAIL;
  *status = m_status;
  return S_OK;
}

HRESULT QORFullGeometry::GetType(const IID** type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_FAIL;
  *type = m_type;
  return m_type ? S_OK : E_FAIL;
}

HRESULT QORFullGeometry::GetSuperType(const IID** family) {
  QOR_LIGHT_FAILPOINT();
  if (!family) return E_FAIL;
  *family = m_family;
  return m_family ? S_OK : E_FAIL;
}

HRESULT QORFullGeometry::GetRelatedGeometry(QORBaseUnknown_var& geometry) {
  QOR_LIGHT_FAILPOINT();
  // Without a related geometry the caller's variable is cleared before E_FAIL is returned.
  geometry = m_related;
  return m_related ? S_OK : E_FAIL;
}
