#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// The type interface of annotation kind 33, a datum that stands for a reference frame. Only asked
// whether an annotation answers it.
class QOR_PLATFORM_API QORIDAKDatumType33 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDatumType33)
};
using QORIDAKDatumType33_var = QORVar<QORIDAKDatumType33>;
