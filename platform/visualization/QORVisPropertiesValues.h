#pragma once
#include "framework/QORResult.h"

// The visual property kinds read and written through QORIVisProperties.
inline constexpr int QORVisPropertyLayer = 6;
inline constexpr int QORVisPropertyShow = 7;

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
  // The show state (1 shown, 0 hidden): S_OK with it, or E_FAIL while none is held.
  HRESULT GetShow(int& show) const {
    if (!m_hasShow) return E_FAIL;
    show = m_show;
    return S_OK;
  }
  void SetShow(int show) {
    m_show = show;
    m_hasShow = true;
  }

 private:
  unsigned int m_layer = 0;
  bool m_hasLayer = false;
  int m_show = 0;
  bool m_hasShow = false;
};
