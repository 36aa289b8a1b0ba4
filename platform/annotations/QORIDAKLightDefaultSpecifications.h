#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightDefaultSpecifications = QORMakeIID("{2B702813-62E9-4431-B1EF-AB337138DE4E}");

// The stored list of default specifications of a light set or result set.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKLightDefaultSpecifications : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightDefaultSpecifications)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT SetDefaultSpecifications(QORListValQORBaseUnknown_var& /*specifications*/) { return E_NOTIMPL; }
  virtual HRESULT GetDefaultSpecifications(QORListValQORBaseUnknown_var& /*specifications*/) { return E_NOTIMPL; }
  // The has-list flag, as the result.
  virtual int HasDefaultSpecifications() = 0;
};
using QORIDAKLightDefaultSpecifications_var = QORVar<QORIDAKLightDefaultSpecifications>;
