#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKDimVisu = QORNamedIID("QORIDAKDimVisu");

// Marks an annotation whose visualisation is that of a dimension drawn by another annotation.
class QOR_PLATFORM_API QORIDAKDimVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDimVisu)
};
using QORIDAKDimVisu_var = QORVar<QORIDAKDimVisu>;
