#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORRep;

inline constexpr IID IID_QORI3DGeoVisu = QORNamedIID("QORI3DGeoVisu");

// The 3D visualisation of a shown object.
class QOR_PLATFORM_API QORI3DGeoVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DGeoVisu)
 public:
  // The object's own representation (it stays the object's), or null when it has none.
  virtual QORRep* GetRep() { return nullptr; }
};
using QORI3DGeoVisu_var = QORVar<QORI3DGeoVisu>;
