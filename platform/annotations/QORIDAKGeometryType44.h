#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// The type interface of a constructed geometry of type code 44: it stands on another geometry.
class QOR_PLATFORM_API QORIDAKGeometryType44 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKGeometryType44)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The geometry this one is built on, assigned to the handle.
  virtual HRESULT GetRelatedGeometry(QORBaseUnknown_var& /*geometry*/) { return E_NOTIMPL; }
};
using QORIDAKGeometryType44_var = QORVar<QORIDAKGeometryType44>;
