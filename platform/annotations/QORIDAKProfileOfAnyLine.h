#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// Type marker of the profile-of-any-line tolerance (type code 26).
class QOR_PLATFORM_API QORIDAKProfileOfAnyLine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKProfileOfAnyLine)
};
using QORIDAKProfileOfAnyLine_var = QORVar<QORIDAKProfileOfAnyLine>;
