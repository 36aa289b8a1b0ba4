#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the symmetry tolerance (type code 9).
class QOR_PLATFORM_API QORIDAKSymmetry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSymmetry)
};
using QORIDAKSymmetry_var = QORVar<QORIDAKSymmetry>;
