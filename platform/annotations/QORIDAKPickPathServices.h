#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORPickPath.h"

inline constexpr IID IID_QORIDAKPickPathServices = QORNamedIID("QORIDAKPickPathServices");

// The pick-path services of the annotation framework (its service component 12).
class QOR_PLATFORM_API QORIDAKPickPathServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPickPathServices)
 public:
  // The pick path of a product: its objects from the top of the product structure down, appended
  // to `path`.
  virtual HRESULT GetPickPathOfProduct(QORBaseUnknown* /*product*/, QORPickPath& /*path*/) { return E_NOTIMPL; }
};
using QORIDAKPickPathServices_var = QORVar<QORIDAKPickPathServices>;
