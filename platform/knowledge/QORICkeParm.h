#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORICkeParm = QORNamedIID("QORICkeParm");

// A knowledge parameter: a named value (a length in millimetres for length parameters).
class QOR_PLATFORM_API QORICkeParm : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICkeParm)
 public:
  virtual QORUnicodeString GetName() const { return QORUnicodeString(); }
  virtual double GetValue() const { return 0.0; }
};
using QORICkeParm_var = QORVar<QORICkeParm>;
