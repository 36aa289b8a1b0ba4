#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORInit = QORNamedIID("QORInit");

// The initialisation side of a document: its root containers.
class QOR_PLATFORM_API QORInit : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORInit)
 public:
  // The root container that answers the named interface (for example "QORIPrtContainer"), or null.
  virtual QORBaseUnknown_var GetRootContainer(const char* interfaceName) {
    (void)interfaceName;
    return nullptr;
  }
};
using QORInit_var = QORVar<QORInit>;
