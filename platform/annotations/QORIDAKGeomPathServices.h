#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

class QORIRGE;
class QORPathElement;

inline constexpr IID IID_QORIDAKGeomPathServices = QORNamedIID("QORIDAKGeomPathServices");

// The geometry-path services of the annotation frameworks (service component 1 of both): the ids
// that lead from the top of the product structure to a geometry.
class QOR_PLATFORM_API QORIDAKGeomPathServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKGeomPathServices)
 public:
  // The geometry paths of an RGE seen through a path element: new QORRawCollint lists appended to
  // `paths` (the caller deletes them).
  virtual HRESULT GetRGEGeomPathId(QORIRGE* /*rge*/, QORPathElement* /*path*/, QORRawCollPV* /*paths*/) {
    return E_NOTIMPL;
  }
  // The geometry path id of a path element, appended to `ids`.
  virtual HRESULT GetGeomPathId(QORPathElement* /*path*/, QORRawCollint& /*ids*/) { return E_NOTIMPL; }
};
using QORIDAKGeomPathServices_var = QORVar<QORIDAKGeomPathServices>;
