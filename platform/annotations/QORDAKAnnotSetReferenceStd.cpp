#include "QORDAKAnnotSetReferenceStd.h"

#include <utility>

#include "QORMetaClass.h"

QORMetaClass* QORDAKAnnotSetReferenceStd::MetaObject() {
  static QORMetaClass* meta =
      fct_RetrieveMetaObject("QORDAKAnnotSetReferenceStd", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                             "QORDAKAnnotSetReferenceStd", "QORPlatform", sizeof(QORDAKAnnotSetReferenceStd));
  return meta;
}

QORMetaClass* QORDAKAnnotSetReferenceStd::GetMetaObject() const { return MetaObject(); }

QORDAKAnnotSetReferenceStd::QORDAKAnnotSetReferenceStd(QORUnicodeString title, QORUnicodeString year,
                                                       QORUnicodeString code)
    : m_title(std::move(title)), m_year(std::move(year)), m_code(std::move(code)) {}

HRESULT QORDAKAnnotSetReferenceStd::GetStandard(QORUnicodeString& title, QORUnicodeString& year,
                                                QORUnicodeString& code) const {
  if (m_fail) return E_FAIL;
  title = m_title;
  year = m_year;
  code = m_code;
  return S_OK;
}

void QORDAKAnnotSetReferenceStd::SetStandard(const QORUnicodeString& title, const QORUnicodeString& year,
                                             const QORUnicodeString& code) {
  m_title = title;
  m_year = year;
  m_code = code;
}
