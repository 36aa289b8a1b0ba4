#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightFailureComponent = QORMakeIID("{4658EF04-D648-4C08-B4C6-F3F063679FA9}");

// A failure component of a light annotation: an integer and a text.
// Declared by the light-model module: its metaclass (framework name "QORDAKLightInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIDAKLightFailureComponent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightFailureComponent)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT SetFailureInt(const int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT GetFailureInt(int& /*value*/) { return E_NOTIMPL; }
  virtual HRESULT SetFailureText(const QORUnicodeString& /*text*/) { return E_NOTIMPL; }
  virtual HRESULT GetFailureText(QORUnicodeString& /*text*/) { return E_NOTIMPL; }
};
using QORIDAKLightFailureComponent_var = QORVar<QORIDAKLightFailureComponent>;
