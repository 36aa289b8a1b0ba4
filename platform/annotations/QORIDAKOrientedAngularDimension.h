#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the oriented angular dimension (type code 37).
class QOR_PLATFORM_API QORIDAKOrientedAngularDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKOrientedAngularDimension)
};
using QORIDAKOrientedAngularDimension_var = QORVar<QORIDAKOrientedAngularDimension>;
