#pragma once
#include <cstddef>
#include <vector>

#include "framework/QORPlatformExport.h"

// The outline of a 2D text in its font: contours of points (x, y), one after the other in one
// array; the font's filled flag tells whether the contours bound filled areas.
class QOR_PLATFORM_API QOR2DTextOutline {
 public:
  int GetContourCount() const noexcept { return static_cast<int>(m_sizes.size()); }
  // The number of points of the contour at a 0-based position (0 past either end).
  int GetContourSize(int contour) const noexcept;
  // All points, two floats a point, contour after contour.
  const std::vector<float>& GetPoints() const noexcept { return m_points; }
  bool IsFilled() const noexcept { return m_filled; }

  void SetFilled(bool filled) noexcept { m_filled = filled; }
  // Appends a contour of `count` points, two floats each.
  void AddContour(const float* points, int count);
  // Makes room for that many contours and points in all.
  void Reserve(std::size_t contours, std::size_t points) {
    m_sizes.reserve(contours);
    m_points.reserve(2 * points);
  }

 private:
  std::vector<int> m_sizes;
  std::vector<float> m_points;
  bool m_filled = false;
};
