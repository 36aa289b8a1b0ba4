#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the perpendicularity tolerance (type code 20).
class QOR_PLATFORM_API QORIDAKPerpendicularity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPerpendicularity)
};
using QORIDAKPerpendicularity_var = QORVar<QORIDAKPerpendicularity>;
