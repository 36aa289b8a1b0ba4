#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORITTRS = QORNamedIID("QORITTRS");

// A TTRS (technologically and topologically related surfaces) of the annotation frameworks.
class QOR_PLATFORM_API QORITTRS : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITTRS)
};
using QORITTRS_var = QORVar<QORITTRS>;
