#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKReciprocity = QORNamedIID("QORIDAKReciprocity");

// The reciprocity modifier of a tolerance.
class QOR_PLATFORM_API QORIDAKReciprocity : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKReciprocity)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The reciprocity flag.
  virtual HRESULT GetReciprocity(unsigned char* /*flag*/) { return E_NOTIMPL; }
};
using QORIDAKReciprocity_var = QORVar<QORIDAKReciprocity>;
