#pragma once
#include "annotations/QORIDAKServices.h"

// The annotation framework's services over the full model (component "QORDAKServicesImpl"): the
// standard of a full annotation as it was set (QORFullAnnotationFacts::SetAnnotationStandard); the
// first value is 0. E_FAIL for an annotation that is not of the full model or whose read fails.
class QOR_PLATFORM_API QORFullDAKServices : public QORIDAKServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetAnnotationStandard(QORIDAK* annotation, int* value, unsigned char* isoFamily, int* number) override;

 protected:
  ~QORFullDAKServices() override = default;
};
