#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKComponent = QORNamedIID("QORIDAKComponent");

// Marks an annotation component: an annotation, a reference frame or a constructed geometry.
class QOR_PLATFORM_API QORIDAKComponent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKComponent)
};
using QORIDAKComponent_var = QORVar<QORIDAKComponent>;
