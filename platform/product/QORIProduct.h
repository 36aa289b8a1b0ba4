#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIProduct = QORNamedIID("QORIProduct");

// A product of the product structure (a part or an assembly, or an instance of one).
class QOR_PLATFORM_API QORIProduct : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIProduct)
};
using QORIProduct_var = QORVar<QORIProduct>;
