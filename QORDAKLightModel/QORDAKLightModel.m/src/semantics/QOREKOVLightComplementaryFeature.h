#pragma once
#include "QOREKOVLightFeatureLink.h"
#include "annotations/QORIKOVComplementaryFeature.h"
#include "framework/QORTie.h"

// The principal feature that a light annotation complements, as the kernel links it. It keeps
// nothing: each call asks the kernel.
class QOREKOVLightComplementaryFeature
    : public QOREKOVLightFeatureLink<QORBaseUnknown_var, &QORIDAKLightModel::GetPrincipalFeature>,
      public QORIKOVComplementaryFeature {
  QOR_DECLARE_EXTENSION(QOREKOVLightComplementaryFeature)
 public:
  using QOREKOVLightFeatureLink::QOREKOVLightFeatureLink;

  // The kernel's principal feature assigned to the handle (null when none), and S_OK. S_OK with the
  // handle untouched for an object that is no light annotation; E_UNEXPECTED, reported, when the
  // annotation is missing or the kernel cannot read the link.
  HRESULT GetPrincipalFeature(QORBaseUnknown_var& feature) override { return ReadLink(feature); }
  // The unnamed query: false.
  CATBoolean ComplementaryFeatureOperation2() override { return 0; }
  // True when there is a principal feature; false on any failure.
  CATBoolean IsComplementaryFeature() override { return HasLink(); }
};
