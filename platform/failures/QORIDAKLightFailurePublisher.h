#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightFailurePublisher = QORMakeIID("{6B9B97C6-E94B-4EC9-A1FC-83AA67EF6067}");

// Publishes the failure components attached to a light annotation.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKLightFailurePublisher : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightFailurePublisher)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT AddFailureHandler(QORBaseUnknown_var& /*handler*/) { return E_NOTIMPL; }
};
using QORIDAKLightFailurePublisher_var = QORVar<QORIDAKLightFailurePublisher>;
