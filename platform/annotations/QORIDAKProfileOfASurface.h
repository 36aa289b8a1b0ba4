#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the profile-of-a-surface tolerance (type code 27).
class QOR_PLATFORM_API QORIDAKProfileOfASurface : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKProfileOfASurface)
};
using QORIDAKProfileOfASurface_var = QORVar<QORIDAKProfileOfASurface>;
