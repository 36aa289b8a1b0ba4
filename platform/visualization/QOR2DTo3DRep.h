#pragma once
#include "math/QORMathPoint.h"
#include "math/QORMathVector.h"
#include "visualization/QOR2DBagRep.h"
#include "visualization/QORRep.h"

// A 2D bag placed in space: at an origin, along two axes. The bag is the representation's own.
// The placement value tells the platform how the plane follows the view (kept as given).
class QOR_PLATFORM_API QOR2DTo3DRep : public QORRep {
  QOR_DECLARE_REP_CLASS(QOR2DTo3DRep, QORRep)
 public:
  QOR2DTo3DRep(std::unique_ptr<QOR2DBagRep, QORRepDestroyer> bag, const QORMathPoint& origin,
               const QORMathVector& first, const QORMathVector& second)
      : m_bag(std::move(bag)), m_origin(origin), m_first(first), m_second(second) {}
  ~QOR2DTo3DRep() override = default;

  bool Is3D() const override { return true; }

  QOR2DBagRep* GetBag() const noexcept { return m_bag.get(); }
  const QORMathPoint& GetOrigin() const noexcept { return m_origin; }
  const QORMathVector& GetFirstAxis() const noexcept { return m_first; }
  const QORMathVector& GetSecondAxis() const noexcept { return m_second; }
  int GetPlacementValue() const noexcept { return m_placement; }
  void SetPlacementValue(int value) noexcept { m_placement = value; }

 protected:
  // Draws the bag inside a sub-render of its placement.
  void DrawContent(QORDrawRender& render, int inside) override;

 private:
  std::unique_ptr<QOR2DBagRep, QORRepDestroyer> m_bag;
  QORMathPoint m_origin;
  QORMathVector m_first;
  QORMathVector m_second;
  int m_placement = 0;
};
