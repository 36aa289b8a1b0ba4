#pragma once
#include <vector>

#include "framework/QORPlatformExport.h"

// The kernel's list form for numbers: a count and an ordered array of doubles, 0-based (a view's
// clipping points are stored three doubles a point: x, y, z). Handed out as the kernel's own list:
// the caller reads it in place and never frees it.
class QOR_PLATFORM_API QORLightRawDoubleList {
 public:
  using const_iterator = std::vector<double>::const_iterator;

  int Count() const noexcept { return static_cast<int>(m_values.size()); }
  bool IsEmpty() const noexcept { return m_values.empty(); }
  // The value at a 0-based position; 0 past either end.
  double Item(int index) const noexcept {
    return index < 0 || index >= Count() ? 0.0 : m_values[static_cast<std::size_t>(index)];
  }
  double operator[](int index) const noexcept { return Item(index); }
  const double* Data() const noexcept { return m_values.data(); }

  void Append(double value) { m_values.push_back(value); }
  // The three coordinates of a point, all of them or, when memory runs out, none.
  void AppendPoint(double x, double y, double z) { m_values.insert(m_values.end(), {x, y, z}); }
  void Clear() noexcept { m_values.clear(); }

  const_iterator begin() const noexcept { return m_values.begin(); }
  const_iterator end() const noexcept { return m_values.end(); }

 private:
  std::vector<double> m_values;
};
