#pragma once
#include "annotations/QORIDAKGeomPathServices.h"

// The geometry-path services over the full model (service component 1 of both annotation
// frameworks): the geometry path id of a path element is the geometry id of each of its elements,
// top down; every element must be a part instance of the full model (QORFullPartInstance), else
// the path is refused (E_FAIL, nothing appended). An RGE's paths through a path element are that
// one path, followed, for a full RGE with a geometry tag (QORFullRGE), by that tag.
class QOR_PLATFORM_API QORFullGeomPathServices : public QORIDAKGeomPathServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override;
  HRESULT GetRGEGeomPathId(QORIRGE* rge, QORPathElement* path, QORRawCollPV* paths) override;
  HRESULT GetGeomPathId(QORPathElement* path, QORRawCollint& ids) override;

 protected:
  ~QORFullGeomPathServices() override = default;
};
