#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

// A simple datum (type code 5): label and targets.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKDatumSimple : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDatumSimple)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The label, a new wide text.
  virtual HRESULT GetLabel(char16_t** /*label*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The datum targets, added behind the items of the caller's list (made when *targets is null).
  virtual HRESULT GetTargets(QORIDAKList** /*targets*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
};
using QORIDAKDatumSimple_var = QORVar<QORIDAKDatumSimple>;
