#pragma once
#include <utility>

// Runs a clean-up when its scope ends, whatever way it ends (an exception of memory running out
// included), so that a call that makes and changes several things puts them back on every path.
// The clean-up must not throw.
template <class CleanUp>
class QORAtScopeEnd {
 public:
  explicit QORAtScopeEnd(CleanUp cleanUp) noexcept : m_cleanUp(std::move(cleanUp)) {}
  QORAtScopeEnd(const QORAtScopeEnd&) = delete;
  QORAtScopeEnd& operator=(const QORAtScopeEnd&) = delete;
  ~QORAtScopeEnd() { m_cleanUp(); }

 private:
  CleanUp m_cleanUp;
};
