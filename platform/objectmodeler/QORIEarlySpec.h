#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIEarlySpec = QORNamedIID("QORIEarlySpec");

// The early-bound attributes of a specification object. Thirteen operations in slot order.
class QOR_PLATFORM_API QORIEarlySpec : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIEarlySpec)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  // The feature held by the attribute of that name, null (and E_FAIL) when the object has none.
  virtual HRESULT GetAttributeFeature(const char* /*name*/, QORBaseUnknown_var& /*feature*/) { return E_NOTIMPL; }
};
using QORIEarlySpec_var = QORVar<QORIEarlySpec>;
