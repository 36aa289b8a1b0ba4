#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the flatness tolerance (type code 23).
class QOR_PLATFORM_API QORIDAKFlatness : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKFlatness)
};
using QORIDAKFlatness_var = QORVar<QORIDAKFlatness>;
