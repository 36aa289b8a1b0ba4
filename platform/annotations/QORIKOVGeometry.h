#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORITTRSList;
class QORIDAKSet;

inline constexpr IID IID_QORIKOVGeometry = QORNamedIID("QORIKOVGeometry");

// A constructed geometry of the annotation product: the TTRS it stands on and the TTRS of its
// representation. Eleven operations in slot order.
class QOR_PLATFORM_API QORIKOVGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVGeometry)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The TTRS, added to the caller's list (made when *list is null).
  virtual HRESULT GetTTRSList(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The TTRS of its representation, added to the caller's list (made when *list is null).
  virtual HRESULT GetTRepList(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT GetStatus(int* /*status*/) { return E_NOTIMPL; }
  virtual HRESULT GetType(int* /*type*/) { return E_NOTIMPL; }
  // The owning set, with a reference for the caller.
  virtual HRESULT GetSet(QORIDAKSet** /*set*/) { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
};
using QORIKOVGeometry_var = QORVar<QORIKOVGeometry>;
