#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "visualization/QORSupport.h"

// The viewer of a window: what it draws on.
class QOR_PLATFORM_API QORViewer : public QORBaseUnknown {
 public:
  QORViewer() : m_support(100, 100) {}
  QORSupport& GetSupport() noexcept { return m_support; }

 private:
  QORSupport m_support;

 protected:
  ~QORViewer() override = default;
};
using QORViewer_var = QORVar<QORViewer>;
