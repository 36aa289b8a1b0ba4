#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the true-position tolerance (type code 7).
class QOR_PLATFORM_API QORIDAKTruePosition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKTruePosition)
};
using QORIDAKTruePosition_var = QORVar<QORIDAKTruePosition>;
