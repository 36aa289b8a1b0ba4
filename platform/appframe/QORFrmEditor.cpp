#include "QORFrmEditor.h"

namespace {
QORFrmEditor_var& CurrentEditor() {
  static QORFrmEditor_var editor;
  return editor;
}
}  // namespace

QORFrmEditor* QORFrmEditor::GetCurrentEditor() { return CurrentEditor().get(); }

void QORFrmEditor::SetCurrentEditor(QORFrmEditor* editor) { CurrentEditor() = editor; }
