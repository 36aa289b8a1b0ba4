#pragma once
#include "annotations/QORIKOVGenerateId.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// A light set makes no identifiers: its three operations answer E_NOTIMPL, written here so that the
// answer is the module's whatever the host's interface does.
class QOREKOVLightSetGenerateId : public QORExtension, public QORIKOVGenerateId {
  QOR_DECLARE_EXTENSION(QOREKOVLightSetGenerateId)
 public:
  using QORExtension::QORExtension;
  HRESULT GenerateId(QORBaseUnknown** /*id*/) override { return E_NOTIMPL; }
  HRESULT Operation2() override { return E_NOTIMPL; }
  HRESULT Operation3() override { return E_NOTIMPL; }
};
