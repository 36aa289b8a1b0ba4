#pragma once
#include "QORBaseUnknown.h"
#include "QORVar.h"

class QORIDAKSet;

inline constexpr IID IID_QORIKOVSetServices = QORNamedIID("QORIKOVSetServices");

// The annotation product's set services: its numbered component 12 (QORKOVInstantiateComponent).
class QOR_PLATFORM_API QORIKOVSetServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVSetServices)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
  virtual HRESULT Operation4() { return E_NOTIMPL; }
  virtual HRESULT Operation5() { return E_NOTIMPL; }
  virtual HRESULT Operation6() { return E_NOTIMPL; }
  virtual HRESULT Operation7() { return E_NOTIMPL; }
  // Serves a request that a set forwards (QORIKOVSet::ForwardToSetServices) on that set.
  virtual HRESULT ForwardToSetServices(QORIDAKSet* set, int request, QORBaseUnknown* input, QORBaseUnknown** output) {
    (void)set;
    (void)request;
    (void)input;
    (void)output;
    return E_NOTIMPL;
  }
};
using QORIKOVSetServices_var = QORVar<QORIKOVSetServices>;
