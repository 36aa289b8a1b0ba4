#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKProjectedToleranceZone = QORMakeIID("{D0AF4FC1-C199-11D5-859D-0002B3061190}");

// The projected tolerance zone of a tolerance.
class QOR_PLATFORM_API QORIDAKProjectedToleranceZone : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKProjectedToleranceZone)
 public:
  // The two points of the projected zone, three doubles (x, y, z) each.
  virtual HRESULT GetProjectedPoints(double* /*pointA*/, double* /*pointB*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  // The length of the projected zone.
  virtual HRESULT GetProjectedLength(double* /*length*/) { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
};
using QORIDAKProjectedToleranceZone_var = QORVar<QORIDAKProjectedToleranceZone>;
