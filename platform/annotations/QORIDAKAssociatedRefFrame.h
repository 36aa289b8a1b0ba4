#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORIDAKReferenceFrame;

inline constexpr IID IID_QORIDAKAssociatedRefFrame = QORMakeIID("{08395653-4DBA-11D5-84FD-0002B3061190}");

// The reference frame a tolerance is associated with.
class QOR_PLATFORM_API QORIDAKAssociatedRefFrame : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIDAKAssociatedRefFrame)
 public:
  virtual HRESULT Operation1() { return E_NOTIMPL; }
  // The reference frame, with a reference for the caller.
  virtual HRESULT GetReferenceFrame(QORIDAKReferenceFrame** /*frame*/) { return E_NOTIMPL; }
};
using QORIDAKAssociatedRefFrame_var = QORVar<QORIDAKAssociatedRefFrame>;
