#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the total run-out tolerance (type code 17).
class QOR_PLATFORM_API QORIDAKTotalRunOut : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKTotalRunOut)
};
using QORIDAKTotalRunOut_var = QORVar<QORIDAKTotalRunOut>;
