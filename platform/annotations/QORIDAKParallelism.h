#pragma once
#include "QORBaseUnknown.h"
#include "QORDAKAnnotationIIDs.h"
#include "QORVar.h"

// Type marker of the parallelism tolerance (type code 19).
class QOR_PLATFORM_API QORIDAKParallelism : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKParallelism)
};
using QORIDAKParallelism_var = QORVar<QORIDAKParallelism>;
