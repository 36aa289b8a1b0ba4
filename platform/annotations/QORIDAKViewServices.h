#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

class QORIDAKView;
class QORIDAKExtractionView;

inline constexpr IID IID_QORIDAKViewServices = QORNamedIID("QORIDAKViewServices");

// The view services of the annotation framework (its numbered service component 45).
class QOR_PLATFORM_API QORIDAKViewServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKViewServices)
 public:
  // The view as an extraction view, with a reference for the caller; fails (output null) for a
  // view that is not one.
  virtual HRESULT GetExtractionView(QORIDAKView* view, QORIDAKExtractionView** extractionView) {
    (void)view;
    (void)extractionView;
    return E_NOTIMPL;
  }
};
using QORIDAKViewServices_var = QORVar<QORIDAKViewServices>;
