#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIProductRep = QORNamedIID("QORIProductRep");

// The representation side of a product instance: what shows the instance (it answers the redraw
// and model events of the shown instance).
class QOR_PLATFORM_API QORIProductRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProductRep)
};
using QORIProductRep_var = QORVar<QORIProductRep>;
