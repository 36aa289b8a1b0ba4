#pragma once
#include <array>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A placement of the plane as a 3 x 3 homogeneous matrix (row-major; the last row is 0 0 1 for
// an affine placement). Reference counted, so renders and bags can share one.
class QOR_PLATFORM_API QOR3x3Matrix : public virtual QORBaseUnknown {
 public:
  static QORMetaClass* MetaObject();
  QORMetaClass* GetMetaObject() const override { return MetaObject(); }

  // The identity.
  QOR3x3Matrix() noexcept;
  explicit QOR3x3Matrix(const std::array<double, 9>& values) noexcept : m_values(values) {}
  // A new object with the same values.
  QOR3x3Matrix(const QOR3x3Matrix& other) noexcept : QORBaseUnknown(other), m_values(other.m_values) {}

  double Get(int row, int column) const noexcept { return m_values[static_cast<std::size_t>(row * 3 + column)]; }
  const std::array<double, 9>& Values() const noexcept { return m_values; }

 private:
  std::array<double, 9> m_values;

 protected:
  ~QOR3x3Matrix() override = default;
};
using QOR3x3Matrix_var = QORVar<QOR3x3Matrix>;
