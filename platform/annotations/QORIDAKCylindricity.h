#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the cylindricity tolerance (type code 25).
class QOR_PLATFORM_API QORIDAKCylindricity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKCylindricity)
};
using QORIDAKCylindricity_var = QORVar<QORIDAKCylindricity>;
