#pragma once

// A point of a plane, by its two parameters.
struct QORMathPoint2D {
  double u = 0.0;
  double v = 0.0;

  friend constexpr bool operator==(const QORMathPoint2D&, const QORMathPoint2D&) = default;
};
