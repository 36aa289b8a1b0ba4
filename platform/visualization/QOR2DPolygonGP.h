#pragma once
#include <vector>

#include "visualization/QORGraphicPrimitive.h"

// A polygon of the plane (points x, y, two floats a point), filled or not. Drafting annotations use
// one as the pick zone around their content.
class QOR_PLATFORM_API QOR2DPolygonGP : public QORGraphicPrimitive {
 public:
  QOR2DPolygonGP() = default;
  explicit QOR2DPolygonGP(std::vector<float> points) : m_points(std::move(points)) {}

  const char* IsA() const override { return "QOR2DPolygonGP"; }
  // Renders here have no polygon operation: nothing is drawn.
  void Draw(QORDrawRender& render) override;
  const std::vector<float>& GetPoints() const noexcept { return m_points; }

 private:
  std::vector<float> m_points;
};
