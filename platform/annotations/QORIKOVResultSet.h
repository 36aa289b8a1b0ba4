#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVResultSet = QORMakeIID("{AE101DCE-A5FE-451D-A4DF-469BA2D384E7}");

// A result set (a set computed by a service rather than authored).
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIKOVResultSet : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVResultSet)
 public:
  static QORMetaClass* MetaObject();
  // Marks (true) or unmarks the set as a result set.
  virtual HRESULT SetResultSetFlag(const bool* /*flag*/) { return E_NOTIMPL; }
  // Computes the set afresh.
  virtual HRESULT UpdateResultSet() { return E_NOTIMPL; }
};
using QORIKOVResultSet_var = QORVar<QORIKOVResultSet>;
