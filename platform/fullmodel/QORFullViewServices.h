#pragma once
#include "annotations/QORIDAKViewServices.h"

// The view services of the annotation framework over views that answer QORIDAKExtractionView
// themselves (full section views, light views).
class QOR_PLATFORM_API QORFullViewServices : public QORIDAKViewServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView) override;
  HRESULT GetClippingProfile(QORIDAKExtractionView* view, CATBoolean* inverted, QORRawCollPV* points,
                             QORMathPlane* plane) override;

 protected:
  ~QORFullViewServices() override = default;
};
