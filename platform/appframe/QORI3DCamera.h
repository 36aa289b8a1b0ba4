#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORI3DCamera = QORNamedIID("QORI3DCamera");

// A 3D camera of the application frame, as clients hold it.
class QOR_PLATFORM_API QORI3DCamera : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORI3DCamera)
};
using QORI3DCamera_var = QORVar<QORI3DCamera>;
