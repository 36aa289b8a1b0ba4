/*
 * Keeps two separate groups of TTRS; both getters add theirs to the caller's list through one
 * helper.
 */
#include "QORFullGeometry.h"

#include "QORITTRSList.h"

namespace {
HRESULT AddAll(const std::vector<QORBaseUnknown_var>& items, QORITTRSList** list) {
  if (!list) return E_FAIL;
  // A list the caller brings is kept and extended; a new one is made when the pointer is null.
  if (!*list && FAILED(QORCreateQORITTRSList(list))) return E_FAIL;
  // Items that do not answer QORITTRS are skipped: a list of 2 given 3 items, one of them no TTRS,
  // ends with 4.
  for (const QORBaseUnknown_var& item : items)
    if (auto ttrs = QORITTRS_var::CastTo(item.get())) (*list)->Add(ttrs, (*list)->Count());
  return S_OK;
}
}  // namespace

HRESULT QORFullGeometry::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (iid == IID_QORI3DGeoVisu && !m_geoVisu) {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  if (QORAnswerInterfaces<QORFullGeometry, QORIKOVGeometry, QORIDAKComponent, QORIDAKGeometry, QORI3DGeoVisu>(
          this, iid, out) == S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullGeometry::GetTTRSList(QORITTRSList** list) {
  QOR_LIGHT_FAILPOINT();
  return AddAll(m_ttrs, list);
}

HRESULT QORFullGeometry::GetTRepList(QORITTRSList** list) {
  QOR_LIGHT_FAILPOINT();
  return AddAll(m_trep, list);
}
