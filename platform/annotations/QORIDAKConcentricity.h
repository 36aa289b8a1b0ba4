#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the concentricity tolerance (type code 8).
class QOR_PLATFORM_API QORIDAKConcentricity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKConcentricity)
};
using QORIDAKConcentricity_var = QORVar<QORIDAKConcentricity>;
