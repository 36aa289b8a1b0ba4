#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORITTRSList;
class QORIDAKSet;

// A constructed geometry of the annotation frameworks, also the family of the constructed-geometry
// type codes. Six operations in slot order.
class QOR_PLATFORM_API QORIDAKGeometry : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKGeometry)
 public:
  // The TTRS it stands on, added to the caller's list (made when *list is null).
  virtual HRESULT GetTTRSList(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  // The TTRS of its representation, added to the caller's list (made when *list is null).
  virtual HRESULT GetTRepList(QORITTRSList** /*list*/) { return E_NOTIMPL; }
  virtual HRESULT GetStatus(int* /*status*/) { return E_NOTIMPL; }
  virtual HRESULT GetGeometryKind(int* /*kind*/) { return E_NOTIMPL; }
  // The owning set, with a reference for the caller.
  virtual HRESULT GetSet(QORIDAKSet** /*set*/) { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
};
using QORIDAKGeometry_var = QORVar<QORIDAKGeometry>;
