#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the position-of-any-line tolerance (type code 10).
class QOR_PLATFORM_API QORIDAKPositionOfAnyLine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPositionOfAnyLine)
};
using QORIDAKPositionOfAnyLine_var = QORVar<QORIDAKPositionOfAnyLine>;
