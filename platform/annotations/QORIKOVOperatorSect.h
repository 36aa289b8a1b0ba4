#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKView;
class QORRep;

inline constexpr IID IID_QORIKOVOperatorSect = QORNamedIID("QORIKOVOperatorSect");

// The section operator of the annotation product (component "QORKOVOperatorSect"): the section
// representation of a view.
class QOR_PLATFORM_API QORIKOVOperatorSect : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVOperatorSect)
 public:
  virtual HRESULT SetView(QORIDAKView* /*view*/) { return E_NOTIMPL; }
  // A new section representation of the view set, which the caller ends with Destroy(); *rep null
  // when the view has none.
  virtual HRESULT GetSectionRep(QORRep** /*rep*/) { return E_NOTIMPL; }
};
using QORIKOVOperatorSect_var = QORVar<QORIKOVOperatorSect>;
