#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

class QORIProduct;

inline constexpr IID IID_QORIKOVServicesContainers = QORMakeIID("{D7D71F77-A47B-48D8-B06C-9B61C2793BAB}");

// Services of the annotation product around containers and result sets.
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIKOVServicesContainers : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVServicesContainers)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  // The result set of a product (a set computed for it), into *resultSet with a reference for the
  // caller. The light-model factory passes 0, an empty name and 0 for the three choices.
  virtual HRESULT CreateResultSet(QORIProduct* /*product*/, int /*option*/, QORBaseUnknown** /*resultSet*/,
                                  const QORUnicodeString& /*name*/, int /*flags*/) {
    return E_NOTIMPL;
  }
};
using QORIKOVServicesContainers_var = QORVar<QORIKOVServicesContainers>;
