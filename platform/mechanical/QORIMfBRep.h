#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIMfBRep = QORNamedIID("QORIMfBRep");

// A boundary-representation element of a part's mechanical geometry.
class QOR_PLATFORM_API QORIMfBRep : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfBRep)
 public:
  // The mechanical import the element comes from (null when it is the part's own geometry).
  virtual QORBaseUnknown_var GetMechanicalImport() { return nullptr; }
};
using QORIMfBRep_var = QORVar<QORIMfBRep>;
