#include "objectmodeler/QORNotificationDispatcher.h"

#include "appframe/QORCallbackManager.h"
#include "appframe/QORFrmLayout.h"

int QORNotificationDispatcher::Send(QORNotification& notification) {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  QORCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (!manager) return 0;
  // Both are held while the subscribers are called: one of them may let the sender go.
  QORCallbackManager_var heldManager(manager);
  QORVar<QORNotificationDispatcher> self(this);
  return heldManager->DispatchCallbacks(this, GetConnexion(), notification);
}
