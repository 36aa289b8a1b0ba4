#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKSetTextContent = QORMakeIID("{C67FBC9A-7BD5-4285-9765-DD942EEBB4E6}");

// Sets the text content of a light annotation.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKSetTextContent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSetTextContent)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT SetTextContent(const QORUnicodeString& /*text*/) { return E_NOTIMPL; }
};
using QORIDAKSetTextContent_var = QORVar<QORIDAKSetTextContent>;
