#pragma once
#include "framework/QORExtension.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORTie.h"

// Lets the framework make the identifier services of light objects by their late type.
class QORLightKOVIDServicesImpl : public QORExtension, public QORICreateInstance {
  QOR_DECLARE_EXTENSION(QORLightKOVIDServicesImpl)
 public:
  using QORExtension::QORExtension;

  // A new QORLightKOVIDServices for the caller. E_FAIL for a null out pointer; otherwise S_OK, with
  // a null object when memory runs out.
  HRESULT CreateInstance(void** out) override;
};
