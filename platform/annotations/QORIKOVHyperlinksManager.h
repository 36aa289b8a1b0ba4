#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVHyperlinksManager = QORMakeIID("{14749421-7CFF-46FE-99F4-978095DF8D1D}");

// Hyperlinks of an object and their hidden text.
// Declared by the light-model module: its metaclass (framework name "QORDAKInterfaces") and dictionary entry
// are the module's, so MetaObject() is defined there and nothing in the platform calls it.
class QOR_PLATFORM_API QORIKOVHyperlinksManager : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVHyperlinksManager)
 public:
  static QORMetaClass* MetaObject();
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT GetHiddenText(QORUnicodeString& /*text*/) { return E_NOTIMPL; }
};
using QORIKOVHyperlinksManager_var = QORVar<QORIKOVHyperlinksManager>;
