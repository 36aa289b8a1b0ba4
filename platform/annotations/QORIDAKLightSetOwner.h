#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightSetOwner = QORNamedIID("QORIDAKLightSetOwner");

// An object that can own a light set: a part, a product instance or a light-model handler. Its
// answer alone says so; the light-model factory finds out which kind of owner it is.
class QOR_PLATFORM_API QORIDAKLightSetOwner : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightSetOwner)
};
using QORIDAKLightSetOwner_var = QORVar<QORIDAKLightSetOwner>;
