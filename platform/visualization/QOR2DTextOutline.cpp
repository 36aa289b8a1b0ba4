/*
 * Contour sizes and coordinates grow together, so a contour starts at twice the sum of the sizes
 * before it.
 */
#include "visualization/QOR2DTextOutline.h"

int QOR2DTextOutline::GetContourSize(int contour) const noexcept {
  return contour < 0 || contour >= GetContourCount() ? 0 : m_sizes[static_cast<std::size_t>(contour)];
}

void QOR2DTextOutline::AddContour(const float* points, int count) {
  if (!points || count <= 0) return;
  m_sizes.push_back(count);
  m_points.insert(m_points.end(), points, points + 2 * count);
}
