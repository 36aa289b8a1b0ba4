#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORRawColl.h"
#include "framework/QORVar.h"

class QORPathElement;

inline constexpr IID IID_QORIDAKRGEGeomPaths = QORNamedIID("QORIDAKRGEGeomPaths");

// The geometry paths of a referenced geometric element that lies in another part of an assembly:
// inside the part that holds it (local) and inside the part it is imported from (external). Each
// path is a new QORRawCollint (the caller deletes it) appended to `paths`; `path` is the element's
// path element, `context` the framework's and null here.
class QOR_PLATFORM_API QORIDAKRGEGeomPaths : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKRGEGeomPaths)
 public:
  virtual HRESULT GetLocalGeomPaths(QORRawCollPV* paths, QORPathElement* path, QORBaseUnknown* context) {
    (void)paths, (void)path, (void)context;
    return E_NOTIMPL;
  }
  virtual HRESULT GetExtGeomPaths(QORRawCollPV* paths, QORPathElement* path, QORBaseUnknown* context) {
    (void)paths, (void)path, (void)context;
    return E_NOTIMPL;
  }
};
using QORIDAKRGEGeomPaths_var = QORVar<QORIDAKRGEGeomPaths>;
