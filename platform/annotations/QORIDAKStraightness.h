#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the straightness tolerance (type code 22).
class QOR_PLATFORM_API QORIDAKStraightness : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKStraightness)
};
using QORIDAKStraightness_var = QORVar<QORIDAKStraightness>;
