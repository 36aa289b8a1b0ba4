#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

class QORI3DCamera;

inline constexpr IID IID_QORIKOVCameraServices = QORNamedIID("QORIKOVCameraServices");

// The annotation product's camera services: its numbered component 64 (QORKOVInstantiateComponent).
class QOR_PLATFORM_API QORIKOVCameraServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVCameraServices)
 public:
  // The definition of a camera: eye point, sight direction, zenith and target (three coordinates
  // each), view angle and zoom. The outputs are left as they were on failure.
  virtual HRESULT GetCameraDefinition(QORI3DCamera* camera, double origin[3], double direction[3], double zenith[3],
                                      double target[3], double* viewAngle, double* zoom) {
    (void)camera;
    (void)origin;
    (void)direction;
    (void)zenith;
    (void)target;
    (void)viewAngle;
    (void)zoom;
    return E_NOTIMPL;
  }
};
using QORIKOVCameraServices_var = QORVar<QORIKOVCameraServices>;
