#pragma once
#include "QORResult.h"

// The visual property kinds read through QORIVisProperties.
inline constexpr int QORVisPropertyLayer = 6;

// The values of a visual property read from (or written to) an object.
class QORVisPropertiesValues {
 public:
  // The layer: S_OK with the layer, or E_FAIL (nothing written) while none is held.
  HRESULT GetLayer(unsigned int& layer) const {
    if (!m_hasLayer) return E_FAIL;
    layer = m_layer;
    return S_OK;
  }
  void SetLayer(unsigned int layer) {
    m_layer = layer;
    m_hasLayer = true;
  }

 private:
  unsigned int m_layer = 0;
  bool m_hasLayer = false;
};
