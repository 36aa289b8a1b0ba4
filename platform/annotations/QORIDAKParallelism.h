#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the parallelism tolerance (type code 19).
class QOR_PLATFORM_API QORIDAKParallelism : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKParallelism)
};
using QORIDAKParallelism_var = QORVar<QORIDAKParallelism>;
