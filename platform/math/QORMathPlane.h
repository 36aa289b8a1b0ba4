#pragma once
#include "QORMathPoint.h"
#include "QORMathVector.h"
#include "QORPlatformExport.h"

// A plane given by its origin and two directions; its normal is their cross product, unit length.
class QOR_PLATFORM_API QORMathPlane {
 public:
  QORMathPlane() = default;
  QORMathPlane(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second)
      : m_origin(origin), m_first(first), m_second(second) {}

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
