#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAK;

inline constexpr IID IID_QORIDAKServices = QORNamedIID("QORIDAKServices");

// Services of the annotation framework (component "QORDAKServicesImpl").
class QOR_PLATFORM_API QORIDAKServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKServices)
 public:
  // The standard an annotation follows: a value of the framework's own, a flag set when the
  // standard is one of the ISO family, and the standard's number within that family.
  virtual HRESULT GetAnnotationStandard(QORIDAK* /*annotation*/, int* /*value*/, unsigned char* /*isoFamily*/,
                                        int* /*number*/) {
    return E_NOTIMPL;
  }
};
using QORIDAKServices_var = QORVar<QORIDAKServices>;
