#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"
#include "knowledge/QORICkeParm.h"

inline constexpr IID IID_QORICkeParmFactory = QORNamedIID("QORICkeParmFactory");

// Makes knowledge parameters.
class QOR_PLATFORM_API QORICkeParmFactory : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORICkeParmFactory)
 public:
  // A new length parameter with its first reference in the handle (null when it cannot be made).
  virtual QORICkeParm_var CreateLength(const QORUnicodeString& name, double value) = 0;
};
using QORICkeParmFactory_var = QORVar<QORICkeParmFactory>;
