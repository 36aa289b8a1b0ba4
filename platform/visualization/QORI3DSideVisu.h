#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORI3DSideVisu = QORNamedIID("QORI3DSideVisu");

// The side visualisation of an object, as the visualisation manager attaches it.
class QOR_PLATFORM_API QORI3DSideVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DSideVisu)
};
using QORI3DSideVisu_var = QORVar<QORI3DSideVisu>;
