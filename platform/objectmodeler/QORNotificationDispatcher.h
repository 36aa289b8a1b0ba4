#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"

// Where the model events of an object go out: the subscribers of the current layout's callback
// manager that listen to this dispatcher (as publisher) under its connexion name.
class QOR_PLATFORM_API QORNotificationDispatcher : public QORBaseUnknown {
 public:
  // The notification name under which model events are sent.
  static constexpr const char* GetConnexion() noexcept { return "QORNotificationDispatcher.ModelEvents"; }
  // Sends the notification to the subscribers; the number called (0 without layout or manager).
  int Send(QORNotification& notification);

 protected:
  ~QORNotificationDispatcher() override = default;
};
using QORNotificationDispatcher_var = QORVar<QORNotificationDispatcher>;
