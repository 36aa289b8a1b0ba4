#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKLightFake = QORNamedIID("QORIDAKLightFake");

// A display-switch object of a light model. It has no data beyond QORIDAKLightObject: answering
// this interface is what tells the kind.
class QOR_PLATFORM_API QORIDAKLightFake : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKLightFake)
};
using QORIDAKLightFake_var = QORVar<QORIDAKLightFake>;
