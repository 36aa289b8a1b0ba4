#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A text (type code 1).
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKText : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKText)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The text, a new wide text.
  virtual HRESULT GetText(char16_t** /*text*/) { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
};
using QORIDAKText_var = QORVar<QORIDAKText>;
