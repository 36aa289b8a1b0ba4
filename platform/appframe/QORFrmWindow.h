#pragma once
#include "appframe/QORViewer.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// A window of the application frame and its viewer.
class QOR_PLATFORM_API QORFrmWindow : public QORBaseUnknown {
 public:
  // The viewer (no new reference), or null for a window that shows none.
  QORViewer* GetViewer() const noexcept { return m_viewer.get(); }
  void SetViewer(QORViewer* viewer) { m_viewer = viewer; }

 private:
  QORViewer_var m_viewer;

 protected:
  ~QORFrmWindow() override = default;
};
using QORFrmWindow_var = QORVar<QORFrmWindow>;
