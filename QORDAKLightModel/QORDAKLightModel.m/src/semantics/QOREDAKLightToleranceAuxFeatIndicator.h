#pragma once
#include "annotations/QORIDAKToleranceAuxFeatIndicator.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// The auxiliary feature indicators of a light tolerance: each plane is the light object that the
// kernel links, handed out as the annotation interface asked (with a reference for the caller).
// It keeps nothing: each call reads the kernel afresh.
//
// Each plane getter: S_OK when *plane holds the plane; E_FAIL when there is no link or the linked
// object does not answer the interface (*plane is not cleared first, so pass a null pointer);
// E_UNEXPECTED, reported, for a null argument, a missing annotation or a kernel read that fails.
// The eleven unnamed operations answer E_NOTIMPL.
class QOREDAKLightToleranceAuxFeatIndicator : public QORExtension, public QORIDAKToleranceAuxFeatIndicator {
  QOR_DECLARE_EXTENSION(QOREDAKLightToleranceAuxFeatIndicator)
 public:
  using QORExtension::QORExtension;

  HRESULT GetOrientationPlaneDF(QORIDAKDatumSimple** plane) override;
  HRESULT GetOrientationPlaneAngleCG(QORIDAKGeometry** angle) override;
  HRESULT GetOrientationPlaneAngleTED(QORIDAKBasicDim** angle) override;
  HRESULT GetIntersectionPlaneDF(QORIDAKDatumSimple** plane) override;
  HRESULT GetCollectionPlaneDF(QORIDAKDatumSimple** plane) override;
};
