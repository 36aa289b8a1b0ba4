#pragma once
#include "QORBaseUnknown.h"
#include "QORDocument.h"
#include "QORPathElement.h"
#include "QORVar.h"

// An editor of the application frame: the document it edits and its UI-active path.
class QOR_PLATFORM_API QORFrmEditor : public QORBaseUnknown {
 public:
  // The editor the user works in (no new reference), or null.
  static QORFrmEditor* GetCurrentEditor();
  // Makes an editor current (null: none); the frame holds a reference on it while it is current.
  static void SetCurrentEditor(QORFrmEditor* editor);

  // The edited document (no new reference), or null.
  QORDocument* GetDocument() const noexcept { return m_document.get(); }
  void SetDocument(QORDocument* document) { m_document = document; }
  QORPathElement& GetUIActivePath() noexcept { return m_uiActivePath; }

 private:
  QORDocument_var m_document;
  QORPathElement m_uiActivePath;
};
using QORFrmEditor_var = QORVar<QORFrmEditor>;
