#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the perpendicularity tolerance (type code 20).
class QOR_PLATFORM_API QORIDAKPerpendicularity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPerpendicularity)
};
using QORIDAKPerpendicularity_var = QORVar<QORIDAKPerpendicularity>;
