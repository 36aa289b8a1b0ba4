#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the position-of-a-surface tolerance (type code 11).
class QOR_PLATFORM_API QORIDAKPositionOfASurface : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPositionOfASurface)
};
using QORIDAKPositionOfASurface_var = QORVar<QORIDAKPositionOfASurface>;
