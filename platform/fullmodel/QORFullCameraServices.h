#pragma once
#include "annotations/QORIKOVCameraServices.h"

// The camera services over the cameras of the application frame (QORFrm3DCamera).
class QOR_PLATFORM_API QORFullCameraServices : public QORIKOVCameraServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetCameraGeometry(QORI3DCamera* camera, double origin[3], double direction[3], double zenith[3],
                            double target[3], double* angle, double* zoom) override;

 protected:
  ~QORFullCameraServices() override = default;
};
