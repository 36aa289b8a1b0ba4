#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIFeatureGeometry = QORNamedIID("QORIFeatureGeometry");

// A geometry that is a feature of the part itself. Only its presence is asked.
class QOR_PLATFORM_API QORIFeatureGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIFeatureGeometry)
};
using QORIFeatureGeometry_var = QORVar<QORIFeatureGeometry>;
