#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the angularity tolerance (type code 21).
class QOR_PLATFORM_API QORIDAKAngularity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAngularity)
};
using QORIDAKAngularity_var = QORVar<QORIDAKAngularity>;
