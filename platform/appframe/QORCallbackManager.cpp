#include "appframe/QORCallbackManager.h"

#include <algorithm>
#include <utility>

QORCallbackManager::~QORCallbackManager() { RemoveAllCallbacks(); }

void QORCallbackManager::RemoveAllCallbacks() {
  // The client data goes after the list is settled, so what it releases sees an empty manager.
  auto subscriptions = std::move(m_subscriptions);
  m_subscriptions.clear();
}

const void* QORCallbackManager::Identity(QORBaseUnknown* publisher) noexcept {
  return publisher ? static_cast<const void*>(publisher->GetImpl()) : nullptr;
}

unsigned int QORCallbackManager::Add(QORBaseUnknown* publisher, const char* name, QORBaseUnknown* subscriber,
                                     Callback call, QORBaseUnknown* clientData) {
  if (!publisher || !name || !subscriber) return 0;
  Subscription subscription;
  subscription.cookie = ++m_lastCookie;
  subscription.publisher = Identity(publisher);
  subscription.name = name;
  subscription.subscriber = subscriber;
  subscription.call = std::move(call);
  subscription.clientData = clientData;
  m_subscriptions.push_back(std::move(subscription));
  return m_lastCookie;
}

HRESULT QORCallbackManager::RemoveCallback(QORBaseUnknown* publisher, unsigned int cookie) {
  const void* identity = Identity(publisher);
  auto it = std::find_if(m_subscriptions.begin(), m_subscriptions.end(), [&](const Subscription& subscription) {
    return subscription.cookie == cookie && subscription.publisher == identity;
  });
  if (!identity || cookie == 0 || it == m_subscriptions.end()) return E_FAIL;
  // Released after the entry is gone: the client data may be the last hold on what removes more.
  QORBaseUnknown_var clientData = std::move(it->clientData);
  m_subscriptions.erase(it);
  return S_OK;
}

int QORCallbackManager::GetCallbackCount(QORBaseUnknown* publisher, const char* name) const {
  const void* identity = Identity(publisher);
  if (!identity || !name) return 0;
  return static_cast<int>(std::count_if(m_subscriptions.begin(), m_subscriptions.end(), [&](const Subscription& s) {
    return s.publisher == identity && s.name == name;
  }));
}

int QORCallbackManager::DispatchCallbacks(QORBaseUnknown* publisher, const char* name, QORNotification& notification) {
  const void* identity = Identity(publisher);
  if (!identity || !name) return 0;
  // Who is to be called, as the list stands now; each is called only while still subscribed.
  struct Due {
    unsigned int cookie;
    QORBaseUnknown_var subscriber;
  };
  std::vector<Due> due;
  for (const auto& subscription : m_subscriptions)
    if (subscription.publisher == identity && subscription.name == name)
      due.push_back({subscription.cookie, QORBaseUnknown_var(subscription.subscriber)});

  int calls = 0;
  for (const auto& [cookie, subscriber] : due) {
    auto it =
        std::find_if(m_subscriptions.begin(), m_subscriptions.end(),
                     [cookie = cookie](const Subscription& subscription) { return subscription.cookie == cookie; });
    if (it == m_subscriptions.end()) continue;
    // Copies: the call may end this subscription or others, which moves the list.
    Callback call = it->call;
    QORBaseUnknown_var clientData = it->clientData;
    call(publisher, notification, clientData.get());
    ++calls;
  }
  return calls;
}
