#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKParallelToScreen = QORNamedIID("QORIDAKParallelToScreen");

// How an annotation's text is shown: kept parallel to the screen, and zoomable.
class QOR_PLATFORM_API QORIDAKParallelToScreen : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKParallelToScreen)
 public:
  virtual HRESULT IsParallelToScreen(unsigned char* /*parallel*/) { return E_NOTIMPL; }
  virtual HRESULT IsZoomable(unsigned char* /*zoomable*/) { return E_NOTIMPL; }
};
using QORIDAKParallelToScreen_var = QORVar<QORIDAKParallelToScreen>;
