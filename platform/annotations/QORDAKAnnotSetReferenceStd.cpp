/*
 * Keeps three texts that are read together and replaced together, with a flag that makes only the
 * read fail. SetStandard still stores while the flag is set, and GetStandard returns those texts
 * once it is cleared. The class description is made on first request and shared by all instances.
 */
#include "annotations/QORDAKAnnotSetReferenceStd.h"

#include <utility>

#include "framework/QORMetaClass.h"

QORMetaClass* QORDAKAnnotSetReferenceStd::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // A null result is not kept as final: the next call asks again.
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKAnnotSetReferenceStd", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QORDAKAnnotSetReferenceStd", "QORPlatform", sizeof(QORDAKAnnotSetReferenceStd));
  return meta;
}

QORMetaClass* QORDAKAnnotSetReferenceStd::GetMetaObject() const { return MetaObject(); }

QORDAKAnnotSetReferenceStd::QORDAKAnnotSetReferenceStd(QORUnicodeString code, QORUnicodeString year,
                                                       QORUnicodeString title)
    : m_code(std::move(code)), m_year(std::move(year)), m_title(std::move(title)) {}

HRESULT QORDAKAnnotSetReferenceStd::GetStandard(QORUnicodeString& code, QORUnicodeString& year,
                                                QORUnicodeString& title) const {
  // Tested before the first assignment, so the caller's texts are never partly replaced.
  if (m_fail) return E_FAIL;
  code = m_code;
  year = m_year;
  title = m_title;
  return S_OK;
}

void QORDAKAnnotSetReferenceStd::SetStandard(const QORUnicodeString& code, const QORUnicodeString& year,
                                             const QORUnicodeString& title) {
  m_code = code;
  m_year = year;
  m_title = title;
}
