#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"
#include "objectmodeler/QORNotification.h"

// The callbacks of the application frame: subscribers ask to be called when a publisher sends a
// notification of a name, with client data of their own; each subscription is known by the cookie
// it was given (never 0, never given twice by a manager).
class QOR_PLATFORM_API QORCallbackManager : public QORBaseUnknown {
 public:
  using Callback =
      std::function<void(QORBaseUnknown* publisher, QORNotification& notification, QORBaseUnknown* clientData)>;

  QORCallbackManager() = default;
  QORCallbackManager(const QORCallbackManager&) = delete;
  QORCallbackManager& operator=(const QORCallbackManager&) = delete;

  // Subscribes a member function of `subscriber` to what `publisher` sends under `name`. The
  // manager holds the client data with a reference while the subscription lives, never the
  // subscriber (which removes its subscriptions before it goes) nor the publisher (known by its
  // address). 0 for a null publisher, subscriber or name.
  template <class T>
  unsigned int AddCallback(QORBaseUnknown* publisher, const char* name, T* subscriber,
                           void (T::*method)(QORBaseUnknown*, QORNotification&, QORBaseUnknown*),
                           QORBaseUnknown* clientData) {
    if (!subscriber || !method) return 0;
    return Add(
        publisher, name, subscriber,
        [subscriber, method](QORBaseUnknown* from, QORNotification& notification, QORBaseUnknown* data) {
          (subscriber->*method)(from, notification, data);
        },
        clientData);
  }
  // Ends the subscription of that cookie made on that publisher; E_FAIL when there is none.
  HRESULT RemoveCallback(QORBaseUnknown* publisher, unsigned int cookie);
  // Ends every subscription (the layout that owns the manager closes): the client data is
  // released and nobody is called any more. Cookies are not given again.
  void RemoveAllCallbacks();

  // Calls, in subscription order, each subscriber of (publisher, name). A subscription that one
  // of the calls ends is not called afterwards; one made meanwhile waits for the next sending.
  // Each subscriber is held with a reference while it is called. The number of calls made.
  int DispatchCallbacks(QORBaseUnknown* publisher, const char* name, QORNotification& notification);

  // The subscriptions alive (for tests and diagnostics).
  int GetCallbackCount() const noexcept { return static_cast<int>(m_subscriptions.size()); }
  int GetCallbackCount(QORBaseUnknown* publisher, const char* name) const;

 private:
  struct Subscription {
    unsigned int cookie = 0;
    const void* publisher = nullptr;
    std::string name;
    QORBaseUnknown* subscriber = nullptr;
    Callback call;
    QORBaseUnknown_var clientData;
  };
  unsigned int Add(QORBaseUnknown* publisher, const char* name, QORBaseUnknown* subscriber, Callback call,
                   QORBaseUnknown* clientData);
  static const void* Identity(QORBaseUnknown* publisher) noexcept;

  std::vector<Subscription> m_subscriptions;
  unsigned int m_lastCookie = 0;

 protected:
  ~QORCallbackManager() override;
};
using QORCallbackManager_var = QORVar<QORCallbackManager>;
