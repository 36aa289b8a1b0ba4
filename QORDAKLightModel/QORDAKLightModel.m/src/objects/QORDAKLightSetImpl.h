#pragma once
#include "framework/QORExtension.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORTie.h"

// Lets the framework make a light set by its late type: each CreateInstance makes a new kernel
// QORDAKLightSet with the kernel's initial values, owned by the caller.
class QORDAKLightSetImpl : public QORExtension, public QORICreateInstance {
  QOR_DECLARE_EXTENSION(QORDAKLightSetImpl)
 public:
  using QORExtension::QORExtension;

  // E_FAIL for a null out pointer; otherwise S_OK, with a null object when memory runs out.
  HRESULT CreateInstance(void** out) override;
};
