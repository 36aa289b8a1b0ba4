#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// The type interface of a constructed geometry of type code 42: it stands on another geometry.
class QOR_PLATFORM_API QORIDAKGeometryType42 : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKGeometryType42)
 public:
  // The geometry this one is built on, assigned to the handle.
  virtual HRESULT GetRelatedGeometry(QORBaseUnknown_var& /*geometry*/) { return E_NOTIMPL; }
};
using QORIDAKGeometryType42_var = QORVar<QORIDAKGeometryType42>;
