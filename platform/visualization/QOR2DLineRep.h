#pragma once
#include <cstddef>
#include <memory>
#include <span>

#include "visualization/QORRep.h"

// A polyline of the plane: points (x, y), two floats a point. A line of a few points (a text
// outline's contour has five) keeps them in the object itself: a redrawn text is many of them.
class QOR_PLATFORM_API QOR2DLineRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QOR2DLineRep, QORRep)
 public:
  QOR2DLineRep() = default;
  QOR2DLineRep(const float* points, int count) {
    if (!points || count <= 0) return;
    m_size = 2 * static_cast<std::size_t>(count);
    float* kept = m_inline;
    if (m_size > kInline) kept = (m_heap = std::make_unique_for_overwrite<float[]>(m_size)).get();
    for (std::size_t i = 0; i < m_size; ++i) kept[i] = points[i];
  }
  int GetPointCount() const noexcept { return static_cast<int>(m_size / 2); }
  std::span<const float> GetPoints() const noexcept { return {m_size > kInline ? m_heap.get() : m_inline, m_size}; }

 private:
  static constexpr std::size_t kInline = 10;
  std::size_t m_size = 0;
  float m_inline[kInline];
  std::unique_ptr<float[]> m_heap;
};
