#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVView = QORNamedIID("QORIKOVView");

// A view of the annotation product.
class QOR_PLATFORM_API QORIKOVView : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVView)
 public:
  // The sketch that holds the annotations drawn in the view, with a reference for the caller.
  virtual HRESULT GetAnnotationSketch(QORBaseUnknown** /*sketch*/) { return E_NOTIMPL; }
};
using QORIKOVView_var = QORVar<QORIKOVView>;
