/*
 * Reads the pattern count of a dimension as an int. The default body returns E_NOTIMPL without
 * writing it, so an unchecked caller would use a stale count.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKDimensionPattern = QORMakeIID("{DFE54C5C-3FE4-11D5-90AC-0004AC96DF1D}");

// The pattern of a dimension ("4x").
class QOR_PLATFORM_API QORIDAKDimensionPattern : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKDimensionPattern)
 public:
  // The pattern count.
  virtual HRESULT GetPatternCount(int* /*count*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
};
using QORIDAKDimensionPattern_var = QORVar<QORIDAKDimensionPattern>;
