#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the angular dimension (type code 13).
class QOR_PLATFORM_API QORIDAKAngularDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAngularDimension)
};
using QORIDAKAngularDimension_var = QORVar<QORIDAKAngularDimension>;
