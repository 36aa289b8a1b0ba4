#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVComplementaryFeature = QORNamedIID("QORIKOVComplementaryFeature");

// A tolerance split into a principal feature and the complementary features that refer to it:
// a complementary feature's side. Three operations in slot order.
class QOR_PLATFORM_API QORIKOVComplementaryFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVComplementaryFeature)
 public:
  // The principal feature that this annotation complements, assigned to the handle (null when none).
  virtual HRESULT GetPrincipalFeature(QORBaseUnknown_var& /*feature*/) { return E_NOTIMPL; }
  virtual CATBoolean ComplementaryFeatureOperation2() = 0;
  // True when the annotation complements a principal feature.
  virtual CATBoolean IsComplementaryFeature() = 0;
};
using QORIKOVComplementaryFeature_var = QORVar<QORIKOVComplementaryFeature>;
