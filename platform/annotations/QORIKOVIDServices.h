#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVIDServices = QORMakeIID("{69F0F81A-5E86-4D59-A2DB-0F5166395DEB}");

// The identifier services of the annotation product: the identifier of an object, and the object
// of an identifier in a document. Five operations in slot order.
class QOR_PLATFORM_API QORIKOVIDServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVIDServices)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT GetID(QORBaseUnknown* /*object*/, QORUnicodeString& /*identifier*/) { return E_NOTIMPL; }
  virtual HRESULT FindObjectFromID(QORUnicodeString& /*identifier*/, QORBaseUnknown* /*document*/, void** /*object*/) {
    return E_NOTIMPL;
  }
};
using QORIKOVIDServices_var = QORVar<QORIKOVIDServices>;
