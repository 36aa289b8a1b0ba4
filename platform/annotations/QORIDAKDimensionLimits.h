#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKDimensionLimits = QORMakeIID("{75A60FA2-4006-11D3-A92C-006094B99C4B}");

// The limits, value and texts of a dimension.
// Wide texts handed out are allocated with malloc; the caller frees them with free().
class QOR_PLATFORM_API QORIDAKDimensionLimits : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDimensionLimits)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  // The two limits.
  virtual HRESULT GetLimits(double* /*limit1*/, double* /*limit2*/) { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  // A flag of the limits.
  virtual HRESULT GetLimitsFlag(unsigned char* /*flag*/) { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  // The dimension text, a new wide text.
  virtual HRESULT GetDimensionText(char16_t** /*text*/) { return E_NOTIMPL; }
  // The dimension value.
  virtual HRESULT GetDimensionValue(double* /*value*/) { return E_NOTIMPL; }
  virtual HRESULT Operation10() { return E_NOTIMPL; }
  virtual HRESULT Operation11() { return E_NOTIMPL; }
  virtual HRESULT Operation12() { return E_NOTIMPL; }
  virtual HRESULT Operation13() { return E_NOTIMPL; }
  // The name of the dimension's standard.
  virtual HRESULT GetStandardName(QORUnicodeString* /*name*/) { return E_NOTIMPL; }
};
using QORIDAKDimensionLimits_var = QORVar<QORIDAKDimensionLimits>;
