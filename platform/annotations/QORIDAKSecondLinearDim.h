#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the second linear dimension (type code 14).
class QOR_PLATFORM_API QORIDAKSecondLinearDim : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKSecondLinearDim)
};
using QORIDAKSecondLinearDim_var = QORVar<QORIDAKSecondLinearDim>;
