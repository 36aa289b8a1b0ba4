#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the true-position tolerance (type code 7).
class QOR_PLATFORM_API QORIDAKTruePosition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKTruePosition)
};
using QORIDAKTruePosition_var = QORVar<QORIDAKTruePosition>;
