#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIMechanicalImportInternal = QORNamedIID("QORIMechanicalImportInternal");

// The inside of a mechanical import (or of an external link): whether it is contextual (it imports
// geometry of another part of the assembly) and the connector that leads to that part.
class QOR_PLATFORM_API QORIMechanicalImportInternal : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalImportInternal)
 public:
  // 1 for a contextual import, 0 otherwise.
  virtual unsigned char IsContextual() { return 0; }
  // The connector to the imported part (null when there is none).
  virtual QORBaseUnknown_var GetConnector() { return nullptr; }
};
using QORIMechanicalImportInternal_var = QORVar<QORIMechanicalImportInternal>;
