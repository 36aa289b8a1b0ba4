#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the circularity tolerance (type code 24).
class QOR_PLATFORM_API QORIDAKCircularity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKCircularity)
};
using QORIDAKCircularity_var = QORVar<QORIDAKCircularity>;
