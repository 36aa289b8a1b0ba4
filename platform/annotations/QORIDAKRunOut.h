#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Family marker of the run-out tolerances.
class QOR_PLATFORM_API QORIDAKRunOut : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKRunOut)
};
using QORIDAKRunOut_var = QORVar<QORIDAKRunOut>;
