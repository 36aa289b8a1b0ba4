#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIProductRep = QORNamedIID("QORIProductRep");

// The representation side of a product instance: what shows the instance (it answers the redraw
// and model events of the shown instance).
class QOR_PLATFORM_API QORIProductRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProductRep)
 public:
  // The representation object of the product (it answers QORILinkableObject for the lightweight
  // document it comes from), with a reference for the caller; E_FAIL (output null) when none.
  virtual HRESULT GetRepresentation(QORBaseUnknown** /*representation*/) { return E_NOTIMPL; }
};
using QORIProductRep_var = QORVar<QORIProductRep>;
