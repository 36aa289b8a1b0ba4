#pragma once
#include "framework/QORPlatformExport.h"

// The surface a render draws for: its size in pixels and its background colour (components 0 to 1).
class QOR_PLATFORM_API QORSupport {
 public:
  QORSupport(int width, int height) noexcept : m_width(width), m_height(height) {}
  int GetWidth() const noexcept { return m_width; }
  int GetHeight() const noexcept { return m_height; }
  void GetBackgroundColor(float& red, float& green, float& blue) const noexcept {
    red = m_background[0];
    green = m_background[1];
    blue = m_background[2];
  }
  void SetBackgroundColor(float red, float green, float blue) noexcept {
    m_background[0] = red;
    m_background[1] = green;
    m_background[2] = blue;
  }

 private:
  int m_width;
  int m_height;
  float m_background[3] = {0.0F, 0.0F, 0.0F};
};
