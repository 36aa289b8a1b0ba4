#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKStatisticalTolerancing = QORNamedIID("QORIDAKStatisticalTolerancing");

// The statistical tolerancing modifier of a tolerance or dimension.
class QOR_PLATFORM_API QORIDAKStatisticalTolerancing : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKStatisticalTolerancing)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The statistical tolerancing flag.
  virtual HRESULT GetStatisticalTolerancing(unsigned char* /*flag*/) { return E_NOTIMPL; }
};
using QORIDAKStatisticalTolerancing_var = QORVar<QORIDAKStatisticalTolerancing>;
