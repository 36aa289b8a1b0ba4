#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORLists.h"
#include "framework/QORVar.h"

class QORPathElement;

inline constexpr IID IID_QORIKOVCrossHighlightMngt = QORNamedIID("QORIKOVCrossHighlightMngt");

// Cross-highlighting: the elements related to a picked one (the geometry an annotation's TTRS
// stand on, the annotations on a picked geometry, the special texts of an annotation), each as a
// path element appended to `related`.
class QOR_PLATFORM_API QORIKOVCrossHighlightMngt : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVCrossHighlightMngt)
 public:
  virtual HRESULT GetRelatedEltFromElt(QORListValQORBaseUnknown_var& /*related*/, QORPathElement* /*picked*/,
                                       const double& /*value*/, unsigned char& /*flag*/,
                                       QORPathElement* /*secondPath*/) {
    return E_NOTIMPL;
  }
};
using QORIKOVCrossHighlightMngt_var = QORVar<QORIKOVCrossHighlightMngt>;
