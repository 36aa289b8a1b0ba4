#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A roughness symbol (type code 29): two values and up to nine texts.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKRoughness : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKRoughness)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The first value.
  virtual HRESULT GetFirstValue(int* /*value*/) { return E_NOTIMPL; }
  // Refused on annotations that cannot change it.
  virtual HRESULT RoughnessOperation3() { return E_NOTIMPL; }
  // The second value.
  virtual HRESULT GetSecondValue(int* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // Text `index` (1 to 9), a new wide text.
  virtual HRESULT GetRoughnessText(int /*index*/, char16_t** /*text*/) { return E_NOTIMPL; }
};
using QORIDAKRoughness_var = QORVar<QORIDAKRoughness>;
