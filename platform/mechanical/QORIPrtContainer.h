#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIPrtContainer = QORNamedIID("QORIPrtContainer");

// The specification container of a mechanical part document.
class QOR_PLATFORM_API QORIPrtContainer : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtContainer)
 public:
  // The part feature of the container, or null.
  virtual QORBaseUnknown_var GetPart() { return nullptr; }
  // The container of the part's geometry (a QORGeoFactory), or null.
  virtual QORBaseUnknown_var GetGeometricContainer() { return nullptr; }
};
using QORIPrtContainer_var = QORVar<QORIPrtContainer>;
