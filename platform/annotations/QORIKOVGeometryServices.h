#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIProduct;
class QORIDAKGeometryList;

inline constexpr IID IID_QORIKOVGeometryServices = QORNamedIID("QORIKOVGeometryServices");

// The constructed-geometry services of the annotation product (its numbered component 40).
class QOR_PLATFORM_API QORIKOVGeometryServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVGeometryServices)
 public:
  // The constructed geometries of the product, in a new list for the caller.
  virtual HRESULT GetConstructedGeometries(QORIProduct* /*product*/, QORIDAKGeometryList** /*list*/) {
    return E_NOTIMPL;
  }
};
using QORIKOVGeometryServices_var = QORVar<QORIKOVGeometryServices>;
