#pragma once
#include <vector>

#include "visualization/QORRep.h"

// A filled area of the plane bounded by contours (the outer one and its holes), each a list of
// points (x, y), two floats a point.
class QOR_PLATFORM_API QOR2DPerforatedPolygonRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QOR2DPerforatedPolygonRep, QORRep)
 public:
  QOR2DPerforatedPolygonRep() = default;

  void AddContour(const float* points, int count) {
    if (points && count > 0) m_contours.emplace_back(points, points + 2 * count);
  }
  int GetContourCount() const noexcept { return static_cast<int>(m_contours.size()); }
  const std::vector<std::vector<float>>& GetContours() const noexcept { return m_contours; }

 private:
  std::vector<std::vector<float>> m_contours;
};
