#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKFreeState = QORMakeIID("{0A519AE2-3E9F-11D3-A92B-006094B99C4B}");

// The free-state modifier of a tolerance or dimension.
class QOR_PLATFORM_API QORIDAKFreeState : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKFreeState)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The free-state value.
  virtual HRESULT GetFreeState(int* /*freeState*/) { return E_NOTIMPL; }
};
using QORIDAKFreeState_var = QORVar<QORIDAKFreeState>;
