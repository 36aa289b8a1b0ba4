#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

inline constexpr IID IID_QORIKOVDatumSimple = QORNamedIID("QORIKOVDatumSimple");

// A simple datum of the annotation product: label, targets and datum type.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIKOVDatumSimple : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVDatumSimple)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The label, a new wide text.
  virtual HRESULT GetLabel(char16_t** /*label*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The datum targets, added behind the items of the caller's list (made when *targets is null).
  virtual HRESULT GetTargets(QORIDAKList** /*targets*/) { return E_NOTIMPL; }
  // The same targets as GetTargets.
  virtual HRESULT GetTargetList(QORIDAKList** /*targets*/) { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT Operation8() { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  // The datum type.
  virtual HRESULT GetDatumType(int* /*type*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT Operation14() { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT Operation16() { return E_NOTIMPL; }
  virtual HRESULT Operation17() { return E_NOTIMPL; }
  virtual HRESULT Operation18() { return E_NOTIMPL; }
  virtual HRESULT Operation19() { return E_NOTIMPL; }
  virtual HRESULT Operation20() { return E_NOTIMPL; }
  virtual HRESULT Operation21() { return E_NOTIMPL; }
  virtual HRESULT Operation22() { return E_NOTIMPL; }
  virtual HRESULT Operation23() { return E_NOTIMPL; }
  virtual HRESULT Operation24() { return E_NOTIMPL; }
  virtual HRESULT Operation25() { return E_NOTIMPL; }
};
using QORIKOVDatumSimple_var = QORVar<QORIKOVDatumSimple>;
