#pragma once
#include "QORIDAKAnnotationServices.h"

// The annotation services over the full model (service component 0 of the annotation framework):
// the 2D representation of a full annotation, made by the annotation's maker for the caller.
class QOR_PLATFORM_API QORFullAnnotationServices : public QORIDAKAnnotationServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT Get2DRepresentation(QORIDAK* annotation, QORRep** rep) override;
};
