#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the non-semantic dimension (type code 34).
class QOR_PLATFORM_API QORIDAKNonSemanticDimension : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKNonSemanticDimension)
};
using QORIDAKNonSemanticDimension_var = QORVar<QORIDAKNonSemanticDimension>;
