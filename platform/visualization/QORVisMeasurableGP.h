#pragma once
#include "visualization/QORGraphicPrimitive.h"

// A geometric primitive that can be measured, of a measurable kind (1, 2 or 3, as the annotation
// frameworks number the default-annotation geometries). It draws nothing of its own.
class QOR_PLATFORM_API QORVisMeasurableGP : public QORGraphicPrimitive {
 public:
  explicit QORVisMeasurableGP(int type) noexcept : m_type(type) {}
  const char* IsA() const override { return "QORVisMeasurableGP"; }
  void Draw(QORDrawRender& /*render*/) override {}
  int GetType() const noexcept { return m_type; }

 private:
  int m_type;
};
