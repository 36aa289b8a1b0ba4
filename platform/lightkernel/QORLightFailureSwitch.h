#pragma once
#include <set>
#include <string>
#include <string_view>

#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"

// Lets a test make named operations of one kernel object fail, so that the callers' failure paths
// can be exercised on real objects. A failing operation answers E_FAIL and writes nothing. The
// check costs one test of an empty set while no failure is asked for.
class QOR_PLATFORM_API QORLightFailureSwitch {
 public:
  // The operation of that name (e.g. "GetUUId", every overload of it) fails until ClearFailures().
  void FailOperation(const char* operation);
  void ClearFailures() noexcept { m_failing.clear(); }

  // The switch of the kernel object behind any interface of it; null for an object of no kernel class.
  static QORLightFailureSwitch* Of(QORBaseUnknown* object) noexcept;
  // True while the operation of that name is told to fail (for parts of an object that answer
  // through another class than the switch's).
  bool IsFailing(const char* operation) const noexcept { return Fails(operation); }

 protected:
  QORLightFailureSwitch() = default;
  QORLightFailureSwitch(const QORLightFailureSwitch&) = delete;
  QORLightFailureSwitch& operator=(const QORLightFailureSwitch&) = delete;
  ~QORLightFailureSwitch() = default;

  bool Fails(const char* operation) const noexcept {
    return !m_failing.empty() && operation && m_failing.find(std::string_view(operation)) != m_failing.end();
  }

 private:
  std::set<std::string, std::less<>> m_failing;
};

// First statement of every kernel operation: answers E_FAIL, writing nothing, when a test asked
// this operation (by its function name) to fail.
#define QOR_LIGHT_FAILPOINT()           \
  do {                                  \
    if (Fails(__func__)) return E_FAIL; \
  } while (false)
