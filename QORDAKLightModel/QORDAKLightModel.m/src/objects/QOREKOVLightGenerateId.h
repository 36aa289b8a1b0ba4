#pragma once
#include "framework/QORExtension.h"
#include "annotations/QORIKOVGenerateId.h"
#include "framework/QORTie.h"

// The link identifier of a light object of a full-model set: the set's and the object's UUIds,
// both Base64, as bytes.
class QOREKOVLightGenerateId : public QORExtension, public QORIKOVGenerateId {
  QOR_DECLARE_EXTENSION(QOREKOVLightGenerateId)
 public:
  using QORExtension::QORExtension;

  // A new QOROMBWOnLinkable for the caller, or E_FAIL with nothing written: the object has no set,
  // the set's UUId is not longer than 40 characters, a UUId is empty or not Base64. E_INVALIDARG for
  // a null out-pointer.
  HRESULT GenerateId(QORBaseUnknown** id) override;
};
