#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKIDServices = QORMakeIID("{53E3F908-A6E1-4974-BE6B-D3D92A17EE6C}");

// The identifier services of the annotation frameworks: the identifier of an object, and the
// object of an identifier in a document. Two operations in slot order.
class QOR_PLATFORM_API QORIDAKIDServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKIDServices)
 public:
  virtual HRESULT GetID(QORBaseUnknown* /*object*/, QORUnicodeString& /*identifier*/) { return E_NOTIMPL; }
  // The object, as its IUnknown with a reference for the caller, into *object.
  virtual HRESULT FindObjectFromID(QORUnicodeString& /*identifier*/, QORBaseUnknown* /*document*/, void** /*object*/) {
    return E_NOTIMPL;
  }
};
using QORIDAKIDServices_var = QORVar<QORIDAKIDServices>;
