#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORRep;

inline constexpr IID IID_QORI3DSideCompVisu = QORNamedIID("QORI3DSideCompVisu");

// The side visualisation of an object shown beside its component (a sketch beside its view).
class QOR_PLATFORM_API QORI3DSideCompVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DSideCompVisu)
 public:
  // The object's own side representation (it stays the object's), or null.
  virtual QORRep* GetRep() { return nullptr; }
};
using QORI3DSideCompVisu_var = QORVar<QORI3DSideCompVisu>;
