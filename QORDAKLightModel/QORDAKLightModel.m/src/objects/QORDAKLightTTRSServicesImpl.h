#pragma once
#include "framework/QORTie.h"
#include "ttrs/QORIDAKTTRSServices.h"
#include "ttrs/QORIKOVTTRSServices.h"

class QORMetaClass;

// The TTRS services of light models, a component of its own late type, made by its class name.
// It works on what the caller passes (light TTRS, light constructed geometries) and finds the
// annotation sets through the document of the light set's product. Stateless.
//
// The operations of the same name on both interfaces are one method here; the second entries to
// GetDAKsUsingTTRS answer the same.
class QORDAKLightTTRSServicesImpl : public QORIKOVTTRSServices, public QORIDAKTTRSServices {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override;
  HRESULT QueryInterface(const IID& iid, void** out) override;

  // The catalog text of "TTRS.Class." followed by the digit of the TTRS's class code (6 when the
  // TTRS does not say; no digit for a code outside 0 to 5). E_FAIL for a null TTRS.
  HRESULT GetTTRSClassName(QORITTRS* ttrs, QORUnicodeString& name) override;
  // "Node" for a TTRS composed of TTRS, else "Support". E_FAIL for a null TTRS.
  HRESULT GetTTRSKind(QORITTRS* ttrs, QORUnicodeString& kind) override;
  // Appends, at the list's end, each annotation of the document's sets whose TTRS (or, for a
  // reference frame, axis-system TTRS) is the given one, once per such TTRS. E_FAIL for a null
  // argument or when no list can be made; S_OK otherwise, also when no sets are found.
  HRESULT GetDAKsUsingTTRS(QORITTRS* ttrs, QORIDAKList** list) override;
  HRESULT GetDAKsUsingTTRSOperation10(QORITTRS* ttrs, QORIDAKList** list) override;
  HRESULT GetDAKsUsingTTRSOperation11(QORITTRS* ttrs, QORIDAKList** list) override;
  // Appends, at the list's end, each TTRS of the document's sets that references the geometry.
  // E_FAIL for a null geometry, one that is a kind of "QORModelForSubElement" or no constructed
  // geometry, a null argument, or when no list can be made.
  HRESULT GetTTRSOfGeometry(QORBaseUnknown* geometry, QORITTRSList** list) override;
  // The annotations that use any TTRS referencing the geometry, in TTRS order. When no TTRS is
  // found, the answer of GetTTRSOfGeometry (a list made here is dropped when that is a failure).
  HRESULT GetDAKsOfGeometry(QORBaseUnknown* geometry, QORIDAKList** list, int option) override;
  // QORIKOVTTRSServices' position 22 answers S_OK.
  HRESULT Operation22() override;

 protected:
  ~QORDAKLightTTRSServicesImpl() override = default;
};
