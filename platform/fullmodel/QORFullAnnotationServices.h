#pragma once
#include "annotations/QORIDAKAnnotationServices.h"

// The annotation services over the full model (service component 0 of the annotation framework):
// the 2D representation of a full annotation, made by the annotation's maker for the caller. Made by
// name ("QORDAKAnnotationServices") it also gives the surface-normal representation, made by the
// annotation's own maker (QORFullAnnotationFacts::SetSurfaceNormalRepMaker). The path element of a
// full set is the path of the part instance it was given (QORFullAnnotationSet::SetPathInstance),
// empty for a set without one; the set's "GetSetPathElement" can be made to fail.
class QOR_PLATFORM_API QORFullAnnotationServices : public QORIDAKAnnotationServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT Get2DRepresentation(QORIDAK* annotation, QORRep** rep) override;
  HRESULT GetSurfaceNormalRep(QORIDAK* annotation, QORRep** rep, int mode) override;
  HRESULT GetSetPathElement(QORIDAKSet* set, QORPathElement& path) override;

 protected:
  ~QORFullAnnotationServices() override = default;
};
