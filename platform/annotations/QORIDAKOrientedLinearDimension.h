#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the oriented linear dimension (type code 38).
class QOR_PLATFORM_API QORIDAKOrientedLinearDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKOrientedLinearDimension)
};
using QORIDAKOrientedLinearDimension_var = QORVar<QORIDAKOrientedLinearDimension>;
