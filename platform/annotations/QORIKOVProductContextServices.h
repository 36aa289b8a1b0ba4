#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIProduct;

inline constexpr IID IID_QORIKOVProductContextServices = QORNamedIID("QORIKOVProductContextServices");

// The product context services of the annotation product (its numbered component 46).
class QOR_PLATFORM_API QORIKOVProductContextServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVProductContextServices)
 public:
  // The context mode of the product: 2 for a product context, 3 for a process context.
  virtual HRESULT GetContextMode(QORIProduct* /*product*/, int* /*mode*/) { return E_NOTIMPL; }
};
using QORIKOVProductContextServices_var = QORVar<QORIKOVProductContextServices>;
