#include "QOR2DCustomRep.h"

void QOR2DCustomRep::DrawContent(QORDrawRender& render, int /*inside*/) {
  for (const auto& primitive : m_primitives) primitive->Draw(render);
}
