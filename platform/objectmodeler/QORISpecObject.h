#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORISpecObject = QORNamedIID("QORISpecObject");

// A specification object of the object modeler.
class QOR_PLATFORM_API QORISpecObject : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORISpecObject)
 public:
  // The container that holds the object, or null.
  virtual QORBaseUnknown_var GetFeatContainer() { return nullptr; }
  // The object the specification stands for (a product instance's part, a body), or null.
  virtual QORBaseUnknown_var GetObjectBehind() { return nullptr; }
  // The specification that holds this one, or null at the top.
  virtual QORBaseUnknown_var GetFatherSpec() { return nullptr; }
  // True while the specification is active; the argument is the framework's and may be null.
  virtual bool GetStatusFlag(void* context) {
    (void)context;
    return true;
  }
};
using QORISpecObject_var = QORVar<QORISpecObject>;
