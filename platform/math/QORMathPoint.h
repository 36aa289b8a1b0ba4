#pragma once

// A point of space.
struct QORMathPoint {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  friend constexpr bool operator==(const QORMathPoint&, const QORMathPoint&) = default;
};
