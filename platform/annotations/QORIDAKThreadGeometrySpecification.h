#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKThreadGeometrySpecification = QORNamedIID("QORIDAKThreadGeometrySpecification");

// The thread geometry specification of a tolerance or simple datum.
class QOR_PLATFORM_API QORIDAKThreadGeometrySpecification : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKThreadGeometrySpecification)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The thread geometry specification, 0 to 3.
  virtual HRESULT GetThreadGeometrySpecification(int* /*value*/) { return E_NOTIMPL; }
};
using QORIDAKThreadGeometrySpecification_var = QORVar<QORIDAKThreadGeometrySpecification>;
