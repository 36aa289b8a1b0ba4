#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIPrtPart = QORNamedIID("QORIPrtPart");

// The part feature of a mechanical part document.
class QOR_PLATFORM_API QORIPrtPart : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPrtPart)
 public:
  // The product of the part (its reference product), or null.
  virtual QORBaseUnknown_var GetProduct() { return nullptr; }
};
using QORIPrtPart_var = QORVar<QORIPrtPart>;
