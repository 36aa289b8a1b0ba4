#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORVisPropertiesValues.h"

inline constexpr IID IID_QORIVisProperties = QORNamedIID("QORIVisProperties");

// The visual properties of a shown object (its layer among them).
class QOR_PLATFORM_API QORIVisProperties : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIVisProperties)
 public:
  // Reads the values of property `kind` (the further arguments are the framework's, 0 here).
  virtual HRESULT GetPropertiesAtt(QORVisPropertiesValues& /*values*/, int /*kind*/, int /*geometry*/, int /*mode*/,
                                   int /*level*/) {
    return E_NOTIMPL;
  }
  // Applies the values of property `kind` (the further arguments are the framework's, 0 here).
  virtual HRESULT SetPropertiesAtt(QORVisPropertiesValues& /*values*/, int /*kind*/, int /*geometry*/, int /*mode*/,
                                   int /*level*/) {
    return E_NOTIMPL;
  }
};
using QORIVisProperties_var = QORVar<QORIVisProperties>;
