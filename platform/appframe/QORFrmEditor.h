#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORDocument.h"
#include "visualization/QORPathElement.h"

// An editor of the application frame: the document it edits and its UI-active path.
class QOR_PLATFORM_API QORFrmEditor : public QORBaseUnknown {
 public:
  // The editor the user works in (no new reference), or null.
  static QORFrmEditor* GetCurrentEditor();
  // Makes an editor current (null: none); the frame holds a reference on it while it is current.
  static void SetCurrentEditor(QORFrmEditor* editor);

  // The notification name under which the current layout's callback manager (as publisher) tells
  // that an editor was closed, with a QORFrmEditorCloseNotification.
  static constexpr const char* EDITOR_CLOSE_ENDED = "QORFrmEditor.EDITOR_CLOSE_ENDED";
  // Tells the subscribers of the current layout's callback manager that this editor was closed
  // (EDITOR_CLOSE_ENDED). The number of subscribers called (0 without layout or manager).
  int NotifyCloseEnded();

  // The edited document (no new reference), or null.
  QORDocument* GetDocument() const noexcept { return m_document.get(); }
  void SetDocument(QORDocument* document) { m_document = document; }
  QORPathElement& GetUIActivePath() noexcept { return *m_uiActivePath; }

 private:
  QORDocument_var m_document;
  const QORPathElement_var m_uiActivePath = QORMake<QORPathElement>();

 protected:
  ~QORFrmEditor() override = default;
};
using QORFrmEditor_var = QORVar<QORFrmEditor>;
