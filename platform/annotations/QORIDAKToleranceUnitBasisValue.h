#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKToleranceUnitBasisValue = QORMakeIID("{75A60F9D-4006-11D3-A92C-006094B99C4B}");

// The unit basis of a tolerance (a value per unit length or area).
class QOR_PLATFORM_API QORIDAKToleranceUnitBasisValue : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKToleranceUnitBasisValue)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The two unit-basis values.
  virtual HRESULT GetUnitBasisValues(double* /*value1*/, double* /*value2*/) { return E_NOTIMPL; }
};
using QORIDAKToleranceUnitBasisValue_var = QORVar<QORIDAKToleranceUnitBasisValue>;
