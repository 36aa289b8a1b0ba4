/*
 * Drawing sends the render nothing; the points can only be read back.
 */
#include "visualization/QOR2DPolygonGP.h"

void QOR2DPolygonGP::Draw(QORDrawRender& /*render*/) {}
