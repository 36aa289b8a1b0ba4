#pragma once
#include "QOREKOVLightFeatureLink.h"
#include "annotations/QORIKOVPrincipalFeature.h"
#include "framework/QORTie.h"

// The complementary features that refer to a light annotation, as the kernel links them. It keeps
// nothing: each call asks the kernel. The first operation answers E_NOTIMPL, the two unnamed
// queries false.
class QOREKOVLightPrincipalFeature
    : public QOREKOVLightFeatureLink<QORListValQORBaseUnknown_var, &QORIDAKLightModel::GetComplementaryFeatures>,
      public QORIKOVPrincipalFeature {
  QOR_DECLARE_EXTENSION(QOREKOVLightPrincipalFeature)
 public:
  using QOREKOVLightFeatureLink::QOREKOVLightFeatureLink;

  // The kernel's complementary features appended to the list, in the kernel's order, and S_OK. S_OK
  // with the list untouched for an object that is no light annotation; E_UNEXPECTED, reported, when
  // the annotation is missing or the kernel cannot read the links.
  HRESULT GetComplementaryFeatures(QORListValQORBaseUnknown_var& features) override { return ReadLink(features); }
  // True when at least one complementary feature refers to the annotation; false on any failure.
  CATBoolean IsPrincipalFeature() override { return HasLink(); }
  // The two unnamed queries: false.
  CATBoolean PrincipalFeatureOperation3() override { return 0; }
  CATBoolean PrincipalFeatureOperation4() override { return 0; }
};
