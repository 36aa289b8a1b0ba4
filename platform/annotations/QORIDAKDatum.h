#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Family marker of the datums, datum targets and reference frames.
class QOR_PLATFORM_API QORIDAKDatum : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDatum)
};
using QORIDAKDatum_var = QORVar<QORIDAKDatum>;
