#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"

class QORFrmEditor;

// Sent when an editor has been closed (QORFrmEditor::EDITOR_CLOSE_ENDED): the editor that closed,
// held with a reference while the notification lives.
class QOR_PLATFORM_API QORFrmEditorCloseNotification : public QORNotification {
 public:
  explicit QORFrmEditorCloseNotification(QORBaseUnknown* editor) : m_editor(editor) {}
  const char* GetClassName() const override { return "QORFrmEditorCloseNotification"; }
  // The closed editor (no new reference).
  QORBaseUnknown* GetEditor() const noexcept { return m_editor.get(); }

 private:
  QORBaseUnknown_var m_editor;
};
