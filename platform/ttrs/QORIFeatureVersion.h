#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIFeatureVersion = QORNamedIID("QORIFeatureVersion");

// The version a feature of the full model was made with, as the TTRS versioning services read it.
class QOR_PLATFORM_API QORIFeatureVersion : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIFeatureVersion)
 public:
  virtual HRESULT GetFeatureVersion(int* /*level*/, int* /*version*/) { return E_NOTIMPL; }
};
using QORIFeatureVersion_var = QORVar<QORIFeatureVersion>;
