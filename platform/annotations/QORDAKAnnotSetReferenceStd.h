#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

class QORMetaClass;

// A reference standard of an annotation set: the standard's code, year and title.
class QOR_PLATFORM_API QORDAKAnnotSetReferenceStd : public QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKAnnotSetReferenceStd() = default;
  QORDAKAnnotSetReferenceStd(QORUnicodeString code, QORUnicodeString year, QORUnicodeString title);

  // The three texts, in the order code, year, title. Fails, writing nothing, when told to.
  HRESULT GetStandard(QORUnicodeString& code, QORUnicodeString& year, QORUnicodeString& title) const;
  void SetStandard(const QORUnicodeString& code, const QORUnicodeString& year, const QORUnicodeString& title);

  // Makes GetStandard fail (for tests of its callers' failure paths).
  void FailGetStandard(bool fail) noexcept { m_fail = fail; }

 private:
  QORUnicodeString m_code;
  QORUnicodeString m_year;
  QORUnicodeString m_title;
  bool m_fail = false;

 protected:
  ~QORDAKAnnotSetReferenceStd() override = default;
};
