#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORITTRS = QORNamedIID("QORITTRS");

// A TTRS (technologically and topologically related surfaces) of the annotation frameworks.
// Nineteen operations in slot order.
class QOR_PLATFORM_API QORITTRS : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITTRS)
 public:
  virtual HRESULT GetTTRSClass(int* /*ttrsClass*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // 1 for a TTRS composed of TTRS (its components are TTRS), 0 otherwise.
  virtual int IsComposedOfTTRS() = 0;
  // The components (geometric elements, or TTRS for a composed TTRS), appended to the caller's list.
  virtual HRESULT GetComponents(QORListValQORBaseUnknown_var& /*components*/) { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT Operation16() { return E_NOTIMPL; }
  virtual HRESULT Operation17() { return E_NOTIMPL; }
  virtual HRESULT Operation18() { return E_NOTIMPL; }
  // The geometry paths, appended to the caller's collection.
  virtual HRESULT GetGeomPathIds(QORRawCollPV& /*paths*/) { return E_NOTIMPL; }
};
using QORITTRS_var = QORVar<QORITTRS>;
