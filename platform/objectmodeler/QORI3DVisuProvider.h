#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORI3DVisuProvider = QORNamedIID("QORI3DVisuProvider");

// The provider kind of objects that the 3D visualisation of a document draws beside its own (its
// IID names the kind under which QORIProviders registers them).
class QOR_PLATFORM_API QORI3DVisuProvider : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DVisuProvider)
};
using QORI3DVisuProvider_var = QORVar<QORI3DVisuProvider>;
