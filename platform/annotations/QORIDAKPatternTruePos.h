#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the pattern true-position tolerance (type code 28).
class QOR_PLATFORM_API QORIDAKPatternTruePos : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPatternTruePos)
};
using QORIDAKPatternTruePos_var = QORVar<QORIDAKPatternTruePos>;
