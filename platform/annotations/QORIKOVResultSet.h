#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIKOVResultSet = QORMakeIID("{AE101DCE-A5FE-451D-A4DF-469BA2D384E7}");

// A result set (a set computed by a service rather than authored).
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIKOVResultSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVResultSet)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
};
using QORIKOVResultSet_var = QORVar<QORIKOVResultSet>;
