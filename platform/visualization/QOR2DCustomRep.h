#pragma once
#include <vector>

#include "visualization/QORGraphicPrimitive.h"
#include "visualization/QORRep.h"

// A representation of the plane made of graphic primitives, which it owns.
class QOR_PLATFORM_API QOR2DCustomRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QOR2DCustomRep, QORRep)
 public:
  QOR2DCustomRep() = default;

  void AddGP(QORGraphicPrimitive_ptr primitive) {
    if (primitive) m_primitives.push_back(std::move(primitive));
  }
  int GetGPCount() const noexcept { return static_cast<int>(m_primitives.size()); }
  // The primitive at a 0-based position, null past either end.
  QORGraphicPrimitive* GetGP(int index) const noexcept {
    return index < 0 || index >= GetGPCount() ? nullptr : m_primitives[static_cast<std::size_t>(index)].get();
  }
  // Takes a primitive out and hands it to the caller; null when it is not one of this representation's.
  virtual QORGraphicPrimitive_ptr RemoveGP(QORGraphicPrimitive* primitive);

 protected:
  void DrawContent(QORDrawRender& render, int inside) override;

 private:
  std::vector<QORGraphicPrimitive_ptr> m_primitives;
};
