#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Family marker of the orientation tolerances.
class QOR_PLATFORM_API QORIDAKOrientation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKOrientation)
};
using QORIDAKOrientation_var = QORVar<QORIDAKOrientation>;
