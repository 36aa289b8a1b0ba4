#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORLightFailureSwitch.h"
#include "visualization/QORRep.h"

class QORMetaClass;

// One default specification of a light set (an item of the set's default-specification list):
// type ("SizeOperator", "FormAssociation", "ToleranceFeatureFiltering"), subtype (e.g. "General"),
// the code of its standard (e.g. "ISO 14405"), value text, and a representation. Reached by class
// (QORSysDynamicCast), not through an interface.
class QOR_PLATFORM_API QORDAKLightDefaultSpec : public virtual QORBaseUnknown, public QORLightFailureSwitch {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;

  QORDAKLightDefaultSpec();
  QORDAKLightDefaultSpec(const QORDAKLightDefaultSpec&) = delete;
  QORDAKLightDefaultSpec& operator=(const QORDAKLightDefaultSpec&) = delete;

  // The four texts are copied out. The representation handed out is the kernel's own (null when
  // none), owned by this object and never destroyed by the caller.
  virtual HRESULT GetDefaultSpec(QORUnicodeString& type, QORUnicodeString& subType, QORUnicodeString& code,
                                 QORUnicodeString& value, QORRep*& rep);
  // Copies the texts and takes the representation over (the caller keeps it on failure).
  virtual HRESULT SetDefaultSpec(const QORUnicodeString& type, const QORUnicodeString& subType,
                                 const QORUnicodeString& code, const QORUnicodeString& value,
                                 std::unique_ptr<QORRep, QORRepDestroyer>&& rep);

 private:
  QORUnicodeString m_type;
  QORUnicodeString m_subType;
  QORUnicodeString m_code;
  QORUnicodeString m_value;
  std::unique_ptr<QORRep, QORRepDestroyer> m_rep;

 protected:
  ~QORDAKLightDefaultSpec() override;
};
