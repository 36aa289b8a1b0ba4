#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIKOVCapture = QORNamedIID("QORIKOVCapture");

// A capture of the annotation product: a stored camera with the annotations and views it shows.
class QOR_PLATFORM_API QORIKOVCapture : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVCapture)
};
using QORIKOVCapture_var = QORVar<QORIKOVCapture>;
