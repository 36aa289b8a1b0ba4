#pragma once
#include "framework/QORExtension.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORTie.h"

// Lets the framework make a light reference frame by its late type: each CreateInstance makes a new kernel
// QORDAKLightRefFrame with the kernel's initial values, owned by the caller.
class QORDAKLightRefFrameImpl : public QORExtension, public QORICreateInstance {
  QOR_DECLARE_EXTENSION(QORDAKLightRefFrameImpl)
 public:
  using QORExtension::QORExtension;

  // E_FAIL for a null out pointer; otherwise S_OK, with a null object when memory runs out.
  HRESULT CreateInstance(void** out) override;
};
