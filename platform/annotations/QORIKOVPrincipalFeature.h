#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVPrincipalFeature = QORNamedIID("QORIKOVPrincipalFeature");

// A tolerance split into a principal feature and the complementary features that refer to it:
// the principal feature's side. Five operations in slot order.
class QOR_PLATFORM_API QORIKOVPrincipalFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVPrincipalFeature)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The complementary features, appended to the list.
  virtual HRESULT GetComplementaryFeatures(QORListValQORBaseUnknown_var& /*features*/) { return E_NOTIMPL; }
  virtual CATBoolean PrincipalFeatureOperation3() = 0;
  virtual CATBoolean PrincipalFeatureOperation4() = 0;
  // True when at least one complementary feature refers to the annotation.
  virtual CATBoolean IsPrincipalFeature() = 0;
};
using QORIKOVPrincipalFeature_var = QORVar<QORIKOVPrincipalFeature>;
