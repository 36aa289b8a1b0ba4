#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the non-semantic dimension (type code 34).
class QOR_PLATFORM_API QORIDAKNonSemanticDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKNonSemanticDimension)
};
using QORIDAKNonSemanticDimension_var = QORVar<QORIDAKNonSemanticDimension>;
