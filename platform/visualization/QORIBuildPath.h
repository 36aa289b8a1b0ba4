#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORPathElement.h"

inline constexpr IID IID_QORIBuildPath = QORNamedIID("QORIBuildPath");

// An object that knows its path from the top of the product structure.
class QOR_PLATFORM_API QORIBuildPath : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIBuildPath)
 public:
  // A new path element (the caller releases it) from the top down to the object; `context` is the
  // framework's and null here.
  virtual HRESULT ExtractPathElement(QORBaseUnknown* /*context*/, QORPathElement** /*path*/) { return E_NOTIMPL; }
};
using QORIBuildPath_var = QORVar<QORIBuildPath>;
