#pragma once
#include <vector>

#include "visualization/QORRep.h"

// A polyline of the plane: points (x, y), two floats a point.
class QOR_PLATFORM_API QOR2DLineRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QOR2DLineRep, QORRep)
 public:
  QOR2DLineRep() = default;
  QOR2DLineRep(const float* points, int count) {
    if (points && count > 0) m_points.assign(points, points + 2 * count);
  }
  int GetPointCount() const noexcept { return static_cast<int>(m_points.size() / 2); }
  const std::vector<float>& GetPoints() const noexcept { return m_points; }

 private:
  std::vector<float> m_points;
};
