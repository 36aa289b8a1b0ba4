#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the flatness tolerance (type code 23).
class QOR_PLATFORM_API QORIDAKFlatness : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKFlatness)
};
using QORIDAKFlatness_var = QORVar<QORIDAKFlatness>;
