#include "lightkernel/QORDAKLightDefaultSpec.h"

#include <utility>

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKLightDefaultSpec::MetaObject() {
  static QORMetaClass* meta =
      fct_RetrieveMetaObject("QORDAKLightDefaultSpec", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                             "QORDAKLightDefaultSpec", "QORDAKLightKernel", sizeof(QORDAKLightDefaultSpec));
  return meta;
}

QORMetaClass* QORDAKLightDefaultSpec::GetMetaObject() const { return MetaObject(); }

QORDAKLightDefaultSpec::QORDAKLightDefaultSpec() = default;

QORDAKLightDefaultSpec::~QORDAKLightDefaultSpec() = default;

HRESULT QORDAKLightDefaultSpec::GetDefaultSpec(QORUnicodeString& type, QORUnicodeString& subType,
                                               QORUnicodeString& code, QORUnicodeString& value, QORRep*& rep) {
  QOR_LIGHT_FAILPOINT();
  type = m_type;
  subType = m_subType;
  code = m_code;
  value = m_value;
  rep = m_rep.get();
  return S_OK;
}

HRESULT QORDAKLightDefaultSpec::SetDefaultSpec(const QORUnicodeString& type, const QORUnicodeString& subType,
                                               const QORUnicodeString& code, const QORUnicodeString& value,
                                               std::unique_ptr<QORRep, QORRepDestroyer>&& rep) {
  QOR_LIGHT_FAILPOINT();
  m_type = type;
  m_subType = subType;
  m_code = code;
  m_value = value;
  m_rep = std::move(rep);
  return S_OK;
}
