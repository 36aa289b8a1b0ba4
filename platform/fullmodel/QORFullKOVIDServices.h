#pragma once
#include "annotations/QORIKOVIDServices.h"

// The identifier services over the full model (component "QORKOVIDServices"): the identifier of
// an object of the full model is the text of its UUID (QORIUuid); that of a light object its UUId
// text. E_FAIL for any other object.
class QOR_PLATFORM_API QORFullKOVIDServices : public QORIKOVIDServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetID(QORBaseUnknown* object, QORUnicodeString& identifier) override;

 protected:
  ~QORFullKOVIDServices() override = default;
};
