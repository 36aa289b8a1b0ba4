#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the form tolerances.
class QOR_PLATFORM_API QORIDAKForm : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKForm)
};
using QORIDAKForm_var = QORVar<QORIDAKForm>;
