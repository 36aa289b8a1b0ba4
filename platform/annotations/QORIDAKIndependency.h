#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKIndependency = QORNamedIID("QORIDAKIndependency");

// The independency modifier of a dimension.
class QOR_PLATFORM_API QORIDAKIndependency : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKIndependency)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The independency flag.
  virtual HRESULT GetIndependency(unsigned char* /*flag*/) { return E_NOTIMPL; }
};
using QORIDAKIndependency_var = QORVar<QORIDAKIndependency>;
