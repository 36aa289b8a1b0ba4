#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the circular run-out tolerance (type code 18).
class QOR_PLATFORM_API QORIDAKCircularRunOut : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKCircularRunOut)
};
using QORIDAKCircularRunOut_var = QORVar<QORIDAKCircularRunOut>;
