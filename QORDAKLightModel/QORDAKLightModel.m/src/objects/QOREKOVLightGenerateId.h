#pragma once
#include "annotations/QORIKOVGenerateId.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// The link identifier of a light object of a full-model set: the set's Base64 UUId and the object's
// UUId, as bytes (an object's UUId that is not Base64 gives the bytes of its text).
class QOREKOVLightGenerateId : public QORExtension, public QORIKOVGenerateId {
  QOR_DECLARE_EXTENSION(QOREKOVLightGenerateId)
 public:
  using QORExtension::QORExtension;

  // A new QOROMBWOnLinkable for the caller, or E_FAIL with nothing written: the object has no set,
  // the set's UUId is not longer than 40 characters or not Base64, or a UUId is empty. E_INVALIDARG
  // for a null out-pointer.
  HRESULT GenerateId(QORBaseUnknown** id) override;
};
