/*
 * Keeps the current layout in one static handle; replacing it may destroy the old layout, whose
 * destructor first empties its callback manager.
 */
#include "appframe/QORFrmLayout.h"

namespace {
QORFrmLayout_var& CurrentLayout() {
  static QORFrmLayout_var layout;
  return layout;
}
}  // namespace

QORFrmLayout::~QORFrmLayout() {
  if (m_callbacks) m_callbacks->RemoveAllCallbacks();
}

QORFrmLayout* QORFrmLayout::GetCurrentLayout() { return CurrentLayout().get(); }

void QORFrmLayout::SetCurrentLayout(QORFrmLayout* layout) { CurrentLayout() = layout; }
