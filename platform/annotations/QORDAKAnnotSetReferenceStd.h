#pragma once
#include "QORBaseUnknown.h"
#include "QORPlatformExport.h"
#include "QORUnicodeString.h"

class QORMetaClass;

// A reference standard of an annotation set: the standard's title, year and code.
class QOR_PLATFORM_API QORDAKAnnotSetReferenceStd : public QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKAnnotSetReferenceStd() = default;
  QORDAKAnnotSetReferenceStd(QORUnicodeString title, QORUnicodeString year, QORUnicodeString code);

  // The three texts, in the order title, year, code. Fails, writing nothing, when told to.
  HRESULT GetStandard(QORUnicodeString& title, QORUnicodeString& year, QORUnicodeString& code) const;
  void SetStandard(const QORUnicodeString& title, const QORUnicodeString& year, const QORUnicodeString& code);

  // Makes GetStandard fail (for tests of its callers' failure paths).
  void FailGetStandard(bool fail) noexcept { m_fail = fail; }

 private:
  QORUnicodeString m_title;
  QORUnicodeString m_year;
  QORUnicodeString m_code;
  bool m_fail = false;
};
