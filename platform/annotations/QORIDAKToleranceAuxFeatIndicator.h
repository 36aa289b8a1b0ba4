#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKDatumSimple;
class QORIDAKGeometry;
class QORIDAKBasicDim;

inline constexpr IID IID_QORIDAKToleranceAuxFeatIndicator = QORNamedIID("QORIDAKToleranceAuxFeatIndicator");

// The auxiliary feature indicators of a geometric tolerance: its orientation plane (and that
// plane's angle, given as constructed geometry or as a basic dimension), its intersection plane and
// its collection plane. Sixteen operations in slot order. Each plane getter hands the linked object
// with a reference for the caller; the caller passes a null pointer.
class QOR_PLATFORM_API QORIDAKToleranceAuxFeatIndicator : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKToleranceAuxFeatIndicator)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT GetOrientationPlaneDF(QORIDAKDatumSimple** /*plane*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT GetOrientationPlaneAngleCG(QORIDAKGeometry** /*angle*/) { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  virtual HRESULT GetOrientationPlaneAngleTED(QORIDAKBasicDim** /*angle*/) { return E_NOTIMPL; }
  virtual HRESULT Operation9() { return E_NOTIMPL; }
  virtual HRESULT GetIntersectionPlaneDF(QORIDAKDatumSimple** /*plane*/) { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  virtual HRESULT GetCollectionPlaneDF(QORIDAKDatumSimple** /*plane*/) { return E_NOTIMPL; }
  virtual HRESULT Operation15() { return E_NOTIMPL; }
  virtual HRESULT Operation16() { return E_NOTIMPL; }
};
using QORIDAKToleranceAuxFeatIndicator_var = QORVar<QORIDAKToleranceAuxFeatIndicator>;
