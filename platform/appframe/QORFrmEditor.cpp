/*
 * Keeps the current editor in one static handle and announces a closed editor through the callback
 * manager of the current layout.
 */
#include "appframe/QORFrmEditor.h"

#include "appframe/QORFrmEditorCloseNotification.h"
#include "appframe/QORFrmLayout.h"

namespace {
QORFrmEditor_var& CurrentEditor() {
  static QORFrmEditor_var editor;
  return editor;
}
}  // namespace

QORFrmEditor* QORFrmEditor::GetCurrentEditor() { return CurrentEditor().get(); }

void QORFrmEditor::SetCurrentEditor(QORFrmEditor* editor) { CurrentEditor() = editor; }

int QORFrmEditor::NotifyCloseEnded() {
  QORFrmLayout* layout = QORFrmLayout::GetCurrentLayout();
  QORCallbackManager* manager = layout ? layout->GetCallbackManager() : nullptr;
  if (!manager) return 0;
  // The manager is held while it calls: a subscriber may change the layout.
  QORCallbackManager_var held(manager);
  // Its reference keeps this editor alive through the calls, even if a subscriber makes another
  // one current.
  QORFrmEditorCloseNotification closed(this);
  // The manager is also the publisher, so only subscriptions made on the manager itself match.
  return held->DispatchCallbacks(held.get(), EDITOR_CLOSE_ENDED, closed);
}
