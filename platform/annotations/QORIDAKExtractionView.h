#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

class QORIDAKViewList;
class QORMathPlane;

inline constexpr IID IID_QORIDAKExtractionView = QORNamedIID("QORIDAKExtractionView");

// A section (extraction) view: the views it is compounded of, its inversion and its clipping
// profile. Eleven operations in slot order.
class QOR_PLATFORM_API QORIDAKExtractionView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKExtractionView)
 public:
  // The views the view is compounded of, added to the caller's list (made when *list is null).
  virtual HRESULT GetCompoundingViews(QORIDAKViewList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT IsInverted(CATBoolean* /*inverted*/) { return E_NOTIMPL; }
  // The inversion, the profile points (new arrays of three doubles, owned by the caller) appended
  // to `points`, and the clipping plane.
  virtual HRESULT GetClippingProfile(CATBoolean* /*inverted*/, QORRawCollPV* /*points*/, QORMathPlane* /*plane*/) {
    return E_NOTIMPL;
  }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
};
using QORIDAKExtractionView_var = QORVar<QORIDAKExtractionView>;
