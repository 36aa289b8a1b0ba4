#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIConnector = QORNamedIID("QORIConnector");

// A connector of the product structure: a link to an object of a product instance (the instance
// itself for a contextual import, a geometry for a product-process connector).
class QOR_PLATFORM_API QORIConnector : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIConnector)
 public:
  // The connected object (null when there is none).
  virtual QORBaseUnknown_var GetConnectedObject() { return nullptr; }
};
using QORIConnector_var = QORVar<QORIConnector>;
