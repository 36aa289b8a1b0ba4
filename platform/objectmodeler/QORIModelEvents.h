#pragma once
#include "QORBaseUnknown.h"
#include "QORNotification.h"
#include "QORVar.h"

inline constexpr IID IID_QORIModelEvents = QORNamedIID("QORIModelEvents");

// The model events of an object: notifications dispatched to whoever subscribed to it.
class QOR_PLATFORM_API QORIModelEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIModelEvents)
 public:
  virtual HRESULT Dispatch(QORNotification& notification) {
    (void)notification;
    return E_NOTIMPL;
  }
};
using QORIModelEvents_var = QORVar<QORIModelEvents>;
