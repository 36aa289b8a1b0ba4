#pragma once
#include "framework/QORResult.h"

// Three doubles stored by the kernel (a point or a direction), handed out through three out-pointers.
struct QORLightVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  HRESULT CopyTo(double* outX, double* outY, double* outZ) const noexcept {
    if (!outX || !outY || !outZ) return E_INVALIDARG;
    *outX = x;
    *outY = y;
    *outZ = z;
    return S_OK;
  }
};
