#pragma once
#include <vector>

#include "visualization/QORGraphicPrimitive.h"
#include "visualization/QORRep.h"

// A representation of a shape's surfaces: the geometric primitives (faces, edges, vertices) that
// can be picked and measured, which it owns.
class QOR_PLATFORM_API QORSurfacicRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QORSurfacicRep, QORRep)
 public:
  QORSurfacicRep() = default;
  bool Is3D() const override { return true; }

  void AddGeomPrimitive(QORGraphicPrimitive_ptr primitive) {
    if (primitive) m_primitives.push_back(std::move(primitive));
  }
  // The primitive at a 0-based position, null past either end (a walk takes them in order until
  // there is none).
  QORGraphicPrimitive* GetGeomPrimitive(int index) const noexcept {
    return index < 0 || index >= static_cast<int>(m_primitives.size())
               ? nullptr
               : m_primitives[static_cast<std::size_t>(index)].get();
  }

 private:
  std::vector<QORGraphicPrimitive_ptr> m_primitives;
};
