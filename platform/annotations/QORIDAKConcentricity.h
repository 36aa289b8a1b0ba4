#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the concentricity tolerance (type code 8).
class QOR_PLATFORM_API QORIDAKConcentricity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKConcentricity)
};
using QORIDAKConcentricity_var = QORVar<QORIDAKConcentricity>;
