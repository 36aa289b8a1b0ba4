#pragma once
#include <cmath>

// A direction or displacement of space.
struct QORMathVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  constexpr QORMathVector Cross(const QORMathVector& o) const noexcept {
    return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
  }
  double Norm() const noexcept { return std::sqrt(x * x + y * y + z * z); }
  // The vector scaled to length 1; the null vector stays null.
  QORMathVector Normalized() const noexcept {
    const double n = Norm();
    return n > 0.0 ? QORMathVector{x / n, y / n, z / n} : *this;
  }

  friend constexpr bool operator==(const QORMathVector&, const QORMathVector&) = default;
};
