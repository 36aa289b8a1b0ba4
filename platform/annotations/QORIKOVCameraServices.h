#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORI3DCamera;

inline constexpr IID IID_QORIKOVCameraServices = QORNamedIID("QORIKOVCameraServices");

// The camera services of the annotation product (its numbered component 64).
class QOR_PLATFORM_API QORIKOVCameraServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVCameraServices)
 public:
  // The geometry of a camera: eye point, sight direction, zenith and target (three doubles each),
  // view angle and zoom. A failure code, writing nothing, for a camera it cannot read.
  virtual HRESULT GetCameraGeometry(QORI3DCamera* camera, double origin[3], double direction[3], double zenith[3],
                                    double target[3], double* angle, double* zoom) {
    (void)camera;
    (void)origin;
    (void)direction;
    (void)zenith;
    (void)target;
    (void)angle;
    (void)zoom;
    return E_NOTIMPL;
  }
};
using QORIKOVCameraServices_var = QORVar<QORIKOVCameraServices>;
