#pragma once
#include "framework/QORExtension.h"
#include "framework/QORICreateInstance.h"
#include "framework/QORTie.h"

// Lets the framework make a light view by its late type: each CreateInstance makes a new kernel
// QORDAKLightView with the kernel's initial values, owned by the caller.
class QORDAKLightViewImpl : public QORExtension, public QORICreateInstance {
  QOR_DECLARE_EXTENSION(QORDAKLightViewImpl)
 public:
  using QORExtension::QORExtension;

  // E_FAIL for a null out pointer; otherwise S_OK, with a null object when memory runs out.
  HRESULT CreateInstance(void** out) override;
};
