#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the chamfer dimension (type code 15).
class QOR_PLATFORM_API QORIDAKChamferDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKChamferDimension)
};
using QORIDAKChamferDimension_var = QORVar<QORIDAKChamferDimension>;
