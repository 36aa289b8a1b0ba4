#pragma once
#include "annotations/QORIKOVGeometryServices.h"

// The constructed-geometry services over the full model (component 40 of the annotation product):
// the constructed geometries of a full product.
class QOR_PLATFORM_API QORFullGeometryServices : public QORIKOVGeometryServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetConstructedGeometries(QORIProduct* product, QORIDAKGeometryList** list) override;

 protected:
  ~QORFullGeometryServices() override = default;
};
