#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORRawColl.h"
#include "framework/QORVar.h"
#include "visualization/QORPickPath.h"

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
  virtual HRESULT ForwardToSetServices(QORIDAKSet* /*set*/, int /*request*/, QORBaseUnknown* /*input*/,
                                       QORBaseUnknown** /*output*/) {
    return E_NOTIMPL;
  }
  // The pick path of a geometry path of a TTRS in a context (a part, or the product of one): its
  // sub-element ids and its ids. E_FAIL when the context does not show that geometry.
  virtual HRESULT MakePickPathFromIds(const QORRawCollint& /*subElementIds*/, const QORRawCollint& /*pathIds*/,
                                      QORBaseUnknown* /*context*/, QORPickPath& /*pick*/) {
    return E_NOTIMPL;
  }
};
using QORIKOVSetServices_var = QORVar<QORIKOVSetServices>;
