/*
 * Reads the controlled-radius modifier as an int. A class that does not override the getter
 * answers E_NOTIMPL and leaves the output as it was.
 */
#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIDAKControledRadius = QORMakeIID("{0A519AE3-3E9F-11D3-A92B-006094B99C4B}");

// The controlled-radius modifier of a dimension.
class QOR_PLATFORM_API QORIDAKControledRadius : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKControledRadius)
 public:
  // Keeps GetControledRadius in the second slot.
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The controlled radius.
  virtual HRESULT GetControledRadius(int* /*radius*/) { return E_NOTIMPL; }
};
using QORIDAKControledRadius_var = QORVar<QORIDAKControledRadius>;
