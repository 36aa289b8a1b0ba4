#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the position-of-any-line tolerance (type code 10).
class QOR_PLATFORM_API QORIDAKPositionOfAnyLine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKPositionOfAnyLine)
};
using QORIDAKPositionOfAnyLine_var = QORVar<QORIDAKPositionOfAnyLine>;
