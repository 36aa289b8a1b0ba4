#pragma once
#include "annotations/QORIDAKIDServices.h"
#include "annotations/QORIKOVIDServices.h"
#include "framework/QORTie.h"

class QORMetaClass;

// The identifier services of light objects, a component of its own (made through the creator of
// its late type, QORLightKOVIDServicesImpl). A light object's identifier is its kernel UUId text.
// Both interfaces are served by the same two operations; the first three of QORIKOVIDServices
// answer E_FAIL.
class QORLightKOVIDServices : public QORIKOVIDServices, public QORIDAKIDServices {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  HRESULT Operation1() override;
  HRESULT Operation2() override;
  HRESULT Operation3() override;

  // The object's UUId text into `identifier`. E_FAIL, the identifier unchanged, for a null object,
  // an object that is no light object, or one whose UUId cannot be read.
  HRESULT GetID(QORBaseUnknown* object, QORUnicodeString& identifier) override;
  // The annotation or reference frame of the document's sets whose UUId is `identifier`, as its
  // IUnknown with a reference for the caller; when several sets hold one, that of the last set.
  // E_FAIL (and *object null) for an empty identifier, a null document, a document that lists no
  // sets, or no match.
  HRESULT FindObjectFromID(QORUnicodeString& identifier, QORBaseUnknown* document, void** object) override;

 protected:
  ~QORLightKOVIDServices() override = default;
};
