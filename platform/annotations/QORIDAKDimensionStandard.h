#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKDimensionStandard = QORNamedIID("QORIDAKDimensionStandard");

// The standard of a dimension: the value written after its standard name.
class QOR_PLATFORM_API QORIDAKDimensionStandard : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDimensionStandard)
 public:
  // The value of the standard.
  virtual HRESULT GetStandardValue(QORUnicodeString* /*value*/) { return E_NOTIMPL; }
};
using QORIDAKDimensionStandard_var = QORVar<QORIDAKDimensionStandard>;
