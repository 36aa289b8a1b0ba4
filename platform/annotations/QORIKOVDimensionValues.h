#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVDimensionValues = QORNamedIID("QORIKOVDimensionValues");

// The values of a dimension of the annotation product.
class QOR_PLATFORM_API QORIKOVDimensionValues : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVDimensionValues)
 public:
  // The two limits.
  virtual HRESULT GetLimits(double* /*limit1*/, double* /*limit2*/) { return E_NOTIMPL; }
  // The dimension kind: 1, or 2 for a dimension of subtype 2.
  virtual HRESULT GetDimensionKind(int* /*kind*/) { return E_NOTIMPL; }
};
using QORIKOVDimensionValues_var = QORVar<QORIKOVDimensionValues>;
