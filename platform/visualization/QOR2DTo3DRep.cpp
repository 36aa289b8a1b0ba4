/*
 * Draws the bag through a temporary sub-render built from the origin and axes; without a bag or
 * sub-render nothing is drawn.
 */
#include "visualization/QOR2DTo3DRep.h"

#include "math/QOR4x4Matrix.h"
#include "visualization/QORDrawRender.h"

void QOR2DTo3DRep::DrawContent(QORDrawRender& render, int inside) {
  if (!m_bag) return;
  const QOR4x4Matrix_var placement = QORMake<QOR4x4Matrix>(m_origin, m_first, m_second);
  std::unique_ptr<QORDrawRender> sub = render.GetSubRender(*placement);
  if (!sub) return;
  m_bag->Draw(*sub, inside);
  render.ReleaseSubRender(std::move(sub));
}
