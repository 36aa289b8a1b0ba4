#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKList;

inline constexpr IID IID_QORIDAKAssociatedBasicDim = QORMakeIID("{335352E7-432A-11D3-A92D-006094B99C4B}");

// The basic dimensions a tolerance or a reference frame is associated with.
class QOR_PLATFORM_API QORIDAKAssociatedBasicDim : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAssociatedBasicDim)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The basic dimensions, added behind the items of the caller's list (made when *list is null).
  virtual HRESULT GetBasicDims(QORIDAKList** /*list*/) { return E_NOTIMPL; }
};
using QORIDAKAssociatedBasicDim_var = QORVar<QORIDAKAssociatedBasicDim>;
