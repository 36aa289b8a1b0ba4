#pragma once
#include "annotations/QORDAKAnnotationIIDs.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

// A basic (theoretically exact) dimension (type code 16).
class QOR_PLATFORM_API QORIDAKBasicDim : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKBasicDim)
 public:
  // The annotations linked to the dimension and the reference frames that hold it, added behind
  // the items of the caller's list (made when *list is null).
  virtual HRESULT GetLinkedAnnotations(QORIDAKList** /*list*/) { return E_NOTIMPL; }
};
using QORIDAKBasicDim_var = QORVar<QORIDAKBasicDim>;
