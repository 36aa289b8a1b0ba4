#pragma once
#include "QORPlatformExport.h"

// The surface a render draws for: its size in pixels.
class QOR_PLATFORM_API QORSupport {
 public:
  QORSupport(int width, int height) noexcept : m_width(width), m_height(height) {}
  int GetWidth() const noexcept { return m_width; }
  int GetHeight() const noexcept { return m_height; }

 private:
  int m_width;
  int m_height;
};
