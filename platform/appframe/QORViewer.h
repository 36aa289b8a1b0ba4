#pragma once
#include "QORBaseUnknown.h"
#include "QORSupport.h"
#include "QORVar.h"

// The viewer of a window: what it draws on.
class QOR_PLATFORM_API QORViewer : public QORBaseUnknown {
 public:
  QORViewer() : m_support(100, 100) {}
  QORSupport& GetSupport() noexcept { return m_support; }

 private:
  QORSupport m_support;
};
using QORViewer_var = QORVar<QORViewer>;
