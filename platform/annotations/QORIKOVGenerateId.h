#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIKOVGenerateId = QORNamedIID("QORIKOVGenerateId");

// Makes the identifier by which links refer to an object (an interface of IUnknown layout in the host).
class QOR_PLATFORM_API QORIKOVGenerateId : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIKOVGenerateId)
 public:
  // A new identifier object with one reference for the caller.
  virtual HRESULT GenerateId(QORBaseUnknown** /*id*/) { return E_NOTIMPL; }
  virtual HRESULT Operation2() { return E_NOTIMPL; }
  virtual HRESULT Operation3() { return E_NOTIMPL; }
};
using QORIKOVGenerateId_var = QORVar<QORIKOVGenerateId>;
