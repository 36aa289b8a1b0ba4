#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the position tolerances.
class QOR_PLATFORM_API QORIDAKPosition : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPosition)
};
using QORIDAKPosition_var = QORVar<QORIDAKPosition>;
