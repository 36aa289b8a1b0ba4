#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Family marker of the constructed geometries of the annotation framework.
class QOR_PLATFORM_API QORIDAKGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKGeometry)
};
using QORIDAKGeometry_var = QORVar<QORIDAKGeometry>;
