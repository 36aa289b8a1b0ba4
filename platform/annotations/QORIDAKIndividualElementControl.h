#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKIndividualElementControl = QORNamedIID("QORIDAKIndividualElementControl");

// The individual element control of a tolerance.
class QOR_PLATFORM_API QORIDAKIndividualElementControl : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKIndividualElementControl)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The individual element control, 0 to 2.
  virtual HRESULT GetIndividualElementControl(int* /*control*/) { return E_NOTIMPL; }
};
using QORIDAKIndividualElementControl_var = QORVar<QORIDAKIndividualElementControl>;
