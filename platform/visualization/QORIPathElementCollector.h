#pragma once
#include <memory>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORPathElement.h"

inline constexpr IID IID_QORIPathElementCollector = QORNamedIID("QORIPathElementCollector");

// Collects the path elements that an operation designates (a selection, a list of geometry).
class QOR_PLATFORM_API QORIPathElementCollector : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIPathElementCollector)
 public:
  // Keeps a reference on the element; `flag` is the framework's (1 adds it to what is collected).
  virtual HRESULT AddPathElement(QORPathElement_var /*element*/, int /*flag*/) { return E_NOTIMPL; }
};
using QORIPathElementCollector_var = QORVar<QORIPathElementCollector>;
