#pragma once
#include <array>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "math/QORMathPoint.h"
#include "math/QORMathVector.h"

// A placement of space as a 4 x 4 homogeneous matrix (row-major): the first three columns are the
// axes, the fourth the origin. Reference counted, so renders and bags can share one.
class QOR_PLATFORM_API QOR4x4Matrix : public virtual QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // The identity.
  QOR4x4Matrix() noexcept;
  explicit QOR4x4Matrix(const std::array<double, 16>& values) noexcept : m_values(values) {}
  // The placement with the given origin and axes (the third axis is first x second).
  QOR4x4Matrix(const QORMathPoint& origin, const QORMathVector& first, const QORMathVector& second) noexcept;
  // A new object with the same values.
  QOR4x4Matrix(const QOR4x4Matrix& other) noexcept : QORBaseUnknown(other), m_values(other.m_values) {}

  double Get(int row, int column) const noexcept { return m_values[static_cast<std::size_t>(row * 4 + column)]; }
  const std::array<double, 16>& Values() const noexcept { return m_values; }
  QORMathPoint GetOrigin() const noexcept { return {Get(0, 3), Get(1, 3), Get(2, 3)}; }
  QORMathVector GetFirstAxis() const noexcept { return {Get(0, 0), Get(1, 0), Get(2, 0)}; }
  QORMathVector GetSecondAxis() const noexcept { return {Get(0, 1), Get(1, 1), Get(2, 1)}; }

 private:
  std::array<double, 16> m_values;

 protected:
  ~QOR4x4Matrix() override = default;
};
using QOR4x4Matrix_var = QORVar<QOR4x4Matrix>;
