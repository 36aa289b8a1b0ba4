#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORI2DGeoVisu = QORNamedIID("QORI2DGeoVisu");

// The 2D visualisation of a shown object, as the visualisation manager attaches it.
class QOR_PLATFORM_API QORI2DGeoVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI2DGeoVisu)
};
using QORI2DGeoVisu_var = QORVar<QORI2DGeoVisu>;
