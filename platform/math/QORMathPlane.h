#pragma once
#include "framework/QORPlatformExport.h"
#include "math/QORMathPoint.h"
#include "math/QORMathVector.h"

// A plane given by its origin and two directions; its normal is their cross product, unit length.
class QOR_PLATFORM_API QORMathPlane {
 public:
  QORMathPlane() = default;
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second)
      : m_origin(origin), m_first(first), m_second(second) {}
  // The plane through `origin` with that normal: two unit directions perpendicular to it, the
  // first along the axis the normal leans on least, so that their cross product is the unit normal.
  // A null normal keeps the default directions.
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& normal) : m_origin(origin) {
    const QORMathVector n = normal.Normalized();
    if (n.Norm() == 0.0) return;
    const double ax = n.x < 0 ? -n.x : n.x, ay = n.y < 0 ? -n.y : n.y, az = n.z < 0 ? -n.z : n.z;
    const QORMathVector axis = ax <= ay && ax <= az ? QORMathVector{1.0, 0.0, 0.0}
                               : ay <= az           ? QORMathVector{0.0, 1.0, 0.0}
                                                    : QORMathVector{0.0, 0.0, 1.0};
    m_first = n.Cross(axis).Normalized();
    m_second = n.Cross(m_first);
  }

  const QORMathPoint& GetOrigin() const noexcept { return m_origin; }
  const QORMathVector& GetFirstDirection() const noexcept { return m_first; }
  const QORMathVector& GetSecondDirection() const noexcept { return m_second; }
  QORMathVector GetNormal() const noexcept { return m_first.Cross(m_second).Normalized(); }
  // The point at parameters (u, v): origin + u * first + v * second.
  QORMathPoint EvalPoint(double u, double v) const noexcept {
    return {m_origin.x + u * m_first.x + v * m_second.x, m_origin.y + u * m_first.y + v * m_second.y,
            m_origin.z + u * m_first.z + v * m_second.z};
  }

 private:
  QORMathPoint m_origin;
  QORMathVector m_first{1.0, 0.0, 0.0};
  QORMathVector m_second{0.0, 1.0, 0.0};
};
