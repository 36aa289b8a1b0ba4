#include "annotations/QORDAKResultSet.h"

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKResultSet::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKResultSet", QORTypeOfClass::Component, QORDAKLightSet::MetaObject(),
                                  "QORDAKResultSet", "QORPlatform", sizeof(QORDAKResultSet));
  return meta;
}

QORMetaClass* QORDAKResultSet::GetMetaObject() const { return MetaObject(); }

namespace {
// Described at load, so that no lookup made on the late type by name before the first result set
// sees it without its base.
[[maybe_unused]] const QORMetaClass* const kDescribed = QORDAKResultSet::MetaObject();
}  // namespace

HRESULT QORDAKResultSet::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORDAKResultSet, QORIKOVResultSet>(this, iid, out) == S_OK) return S_OK;
  return QORDAKLightSet::QueryInterface(iid, out);
}

HRESULT QORDAKResultSet::SetResultSetFlag(const bool* flag) {
  QOR_LIGHT_FAILPOINT();
  if (!flag) return E_INVALIDARG;
  m_flag = *flag;
  return S_OK;
}

HRESULT QORDAKResultSet::UpdateResultSet() {
  QOR_LIGHT_FAILPOINT();
  ++m_updates;
  return S_OK;
}
