#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the angularity tolerance (type code 21).
class QOR_PLATFORM_API QORIDAKAngularity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAngularity)
};
using QORIDAKAngularity_var = QORVar<QORIDAKAngularity>;
