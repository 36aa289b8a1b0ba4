#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the chamfer dimension (type code 15).
class QOR_PLATFORM_API QORIDAKChamferDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKChamferDimension)
};
using QORIDAKChamferDimension_var = QORVar<QORIDAKChamferDimension>;
