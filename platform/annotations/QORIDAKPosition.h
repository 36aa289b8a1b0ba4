#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Family marker of the position tolerances.
class QOR_PLATFORM_API QORIDAKPosition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPosition)
};
using QORIDAKPosition_var = QORVar<QORIDAKPosition>;
