#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the run-out tolerances.
class QOR_PLATFORM_API QORIDAKRunOut : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKRunOut)
};
using QORIDAKRunOut_var = QORVar<QORIDAKRunOut>;
