/*
 * Draws the primitives in list order and hands a removed one back to the caller.
 */
#include "visualization/QOR2DCustomRep.h"

void QOR2DCustomRep::DrawContent(QORDrawRender& render, int /*inside*/) {
  for (const auto& primitive : m_primitives) primitive->Draw(render);
}

QORGraphicPrimitive_ptr QOR2DCustomRep::RemoveGP(QORGraphicPrimitive* primitive) {
  for (auto it = m_primitives.begin(); it != m_primitives.end(); ++it) {
    if (it->get() != primitive) continue;
    // Moved out before erase destroys the element; returning at once avoids the invalidated
    // iterator.
    QORGraphicPrimitive_ptr removed = std::move(*it);
    m_primitives.erase(it);
    return removed;
  }
  return nullptr;
}
