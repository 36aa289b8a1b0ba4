#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIProduct = QORNamedIID("QORIProduct");

// A product of the product structure (a part or an assembly, or an instance of one).
class QOR_PLATFORM_API QORIProduct : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProduct)
 public:
  // The reference product of an instance (the product itself for a reference), with a reference
  // for the caller; E_FAIL (output null) when it has none.
  virtual HRESULT GetReferenceProduct(QORIProduct** reference) {
    (void)reference;
    return E_NOTIMPL;
  }
};
using QORIProduct_var = QORVar<QORIProduct>;
