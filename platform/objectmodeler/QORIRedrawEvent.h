#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

inline constexpr IID IID_QORIRedrawEvent = QORNamedIID("QORIRedrawEvent");

// Asks the views that show an object to draw it again.
class QOR_PLATFORM_API QORIRedrawEvent : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIRedrawEvent)
 public:
  virtual HRESULT Redraw() { return E_NOTIMPL; }
};
using QORIRedrawEvent_var = QORVar<QORIRedrawEvent>;
