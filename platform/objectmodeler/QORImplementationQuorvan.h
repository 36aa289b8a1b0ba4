#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORImplementationQuorvan = QORNamedIID("QORImplementationQuorvan");

// The implementation of an object of the object modeler that is no specification object.
class QOR_PLATFORM_API QORImplementationQuorvan : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORImplementationQuorvan)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The number of the implementation within its document.
  virtual int GetImplementationNumber() { return 0; }
};
using QORImplementationQuorvan_var = QORVar<QORImplementationQuorvan>;
