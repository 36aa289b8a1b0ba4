#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIRGE = QORNamedIID("QORIRGE");

// A referenced geometric element of a TTRS: the geometry of the part it stands on. Six operations
// in slot order.
class QOR_PLATFORM_API QORIRGE : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRGE)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  // The referenced geometry, assigned to the handle.
  virtual HRESULT GetReferencedGeometry(QORBaseUnknown_var& /*geometry*/) { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
};
using QORIRGE_var = QORVar<QORIRGE>;
