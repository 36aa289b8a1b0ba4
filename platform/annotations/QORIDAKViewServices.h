#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

class QORIDAKView;
class QORIDAKExtractionView;
class QORMathPlane;

inline constexpr IID IID_QORIDAKViewServices = QORNamedIID("QORIDAKViewServices");

// The view services of the annotation framework (its numbered service component 45).
class QOR_PLATFORM_API QORIDAKViewServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKViewServices)
 public:
  // The view as an extraction view, with a reference for the caller; fails (output null) for a
  // view that is not one.
  virtual HRESULT GetExtractionView(QORIDAKView* /*view*/, QORIDAKExtractionView** /*extractionView*/) {
    return E_NOTIMPL;
  }
  // The clipping of an extraction view: its inversion, its profile points (new arrays of three
  // doubles, owned by the caller, who frees them with delete[]) appended to `points`, and its
  // clipping plane.
  virtual HRESULT GetClippingProfile(QORIDAKExtractionView* /*view*/, CATBoolean* /*inverted*/,
                                     QORRawCollPV* /*points*/, QORMathPlane* /*plane*/) {
    return E_NOTIMPL;
  }
};
using QORIDAKViewServices_var = QORVar<QORIDAKViewServices>;
