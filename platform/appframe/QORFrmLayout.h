#pragma once
#include <vector>

#include "appframe/QORCallbackManager.h"
#include "appframe/QORFrmWindow.h"
#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

// The window layout of the application frame: its windows and the current one.
class QOR_PLATFORM_API QORFrmLayout : public QORBaseUnknown {
 public:
  QORFrmLayout() = default;
  QORFrmLayout(const QORFrmLayout&) = delete;
  QORFrmLayout& operator=(const QORFrmLayout&) = delete;

  // The layout of the application (no new reference), or null when none is open.
  static QORFrmLayout* GetCurrentLayout();
  // Makes a layout current (null: none); the frame holds a reference on it while it is current.
  static void SetCurrentLayout(QORFrmLayout* layout);

  // The current window (no new reference), or null.
  QORFrmWindow* GetCurrentWindow() const noexcept { return m_current.get(); }
  void SetCurrentWindow(QORFrmWindow* window) { m_current = window; }
  const std::vector<QORFrmWindow_var>& GetWindowList() const noexcept { return m_windows; }
  void AddWindow(QORFrmWindow* window) { m_windows.emplace_back(window); }

  // The callback manager of the frame (no new reference): a layout has one from its making; null
  // once it was set to none.
  QORCallbackManager* GetCallbackManager() const noexcept { return m_callbacks.get(); }
  void SetCallbackManager(QORCallbackManager* manager) { m_callbacks = manager; }

 private:
  QORFrmWindow_var m_current;
  std::vector<QORFrmWindow_var> m_windows;
  QORCallbackManager_var m_callbacks = QORMake<QORCallbackManager>();

 protected:
  // The frame's callbacks end with the layout, even when a subscriber still holds its manager.
  ~QORFrmLayout() override;
};
using QORFrmLayout_var = QORVar<QORFrmLayout>;
