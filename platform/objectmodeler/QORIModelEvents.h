#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"
#include "objectmodeler/QORNotificationDispatcher.h"

inline constexpr IID IID_QORIModelEvents = QORNamedIID("QORIModelEvents");

// The model events of an object: notifications dispatched to whoever subscribed to it.
class QOR_PLATFORM_API QORIModelEvents : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIModelEvents)
 public:
  virtual HRESULT Dispatch(QORNotification& /*notification*/) { return E_NOTIMPL; }
  // The dispatcher through which the object's model events reach their subscribers (no new
  // reference), or null when nobody can subscribe to them.
  virtual QORNotificationDispatcher* GetEventDispatcher() = 0;
};
using QORIModelEvents_var = QORVar<QORIModelEvents>;
