#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

inline constexpr IID IID_QORIPrtPart = QORNamedIID("QORIPrtPart");

// The part feature of a mechanical part document.
class QOR_PLATFORM_API QORIPrtPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtPart)
};
using QORIPrtPart_var = QORVar<QORIPrtPart>;
