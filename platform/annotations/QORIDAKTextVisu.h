#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKTextVisu = QORNamedIID("QORIDAKTextVisu");

// Marks an annotation whose visualisation is that of a text drawn by another annotation.
class QOR_PLATFORM_API QORIDAKTextVisu : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKTextVisu)
};
using QORIDAKTextVisu_var = QORVar<QORIDAKTextVisu>;
