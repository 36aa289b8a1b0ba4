// The frame's callback manager: subscriptions by publisher and name, cookies, and subscribers that
// end subscriptions (their own or others') while they are called.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appframe/QORCallbackManager.h"

namespace {

// Records what it is called with and can end one subscription from inside the call. The destructor
// is protected, so an instance can't live on the stack or be deleted directly; the tests hold it
// through the pointer QORMake returns.
class QORTestSubscriber : public QORBaseUnknown {
 public:
  void OnEvent(QORBaseUnknown* /*publisher*/, QORNotification& notification, QORBaseUnknown* clientData) {
    // Recorded before the removal below, so the call still counts when the subscriber ends its own
    // subscription.
    calls.push_back(notification.GetClassName());
    lastClientData = clientData;
    if (manager && toRemove) manager->RemoveCallback(removePublisher, toRemove);
  }
  std::vector<std::string> calls;
  QORBaseUnknown* lastClientData = nullptr;
  QORCallbackManager* manager = nullptr;
  QORBaseUnknown* removePublisher = nullptr;
  // The cookie to end during the next call. Zero means end nothing, which can't clash with a real
  // cookie because AddCallback returns 0 for a refused subscription.
  unsigned int toRemove = 0;

 protected:
  ~QORTestSubscriber() override = default;
};

TEST(QORCallbackManager, CallsTheSubscribersOfAPublisherAndNameInOrder) {
  auto manager = QORMake<QORCallbackManager>();
  auto publisher = QORMake<QORBaseUnknown>();
  auto other = QORMake<QORBaseUnknown>();
  auto data = QORMake<QORBaseUnknown>();
  const auto first = QORMake<QORTestSubscriber>(), second = QORMake<QORTestSubscriber>();
  const unsigned int a = manager->AddCallback(publisher, "Changed", first.get(), &QORTestSubscriber::OnEvent, data);
  const unsigned int b = manager->AddCallback(publisher, "Changed", second.get(), &QORTestSubscriber::OnEvent, nullptr);
  // The same name on another publisher gets its own cookie and must stay out of the dispatch count
  // of 2 below.
  const unsigned int c = manager->AddCallback(other, "Changed", second.get(), &QORTestSubscriber::OnEvent, nullptr);
  EXPECT_NE(a, 0u);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  // A null publisher or a null name is refused with cookie 0 and adds nothing to the count checked
  // at the end.
  EXPECT_EQ(manager->AddCallback(nullptr, "Changed", first.get(), &QORTestSubscriber::OnEvent, nullptr), 0u);
  EXPECT_EQ(manager->AddCallback(publisher, nullptr, first.get(), &QORTestSubscriber::OnEvent, nullptr), 0u);

  QORNotification notification;
  EXPECT_EQ(manager->DispatchCallbacks(publisher, "Changed", notification), 2);
  EXPECT_EQ(manager->DispatchCallbacks(publisher, "Other", notification), 0);
  EXPECT_EQ(first->calls.size(), 1u);
  EXPECT_EQ(second->calls.size(), 1u);
  // The client data given when subscribing comes back as the same pointer on dispatch.
  EXPECT_EQ(first->lastClientData, data.get());

  // A cookie ends only its subscription, and only on its publisher.
  EXPECT_EQ(manager->RemoveCallback(other, a), E_FAIL);
  EXPECT_EQ(manager->RemoveCallback(publisher, a), S_OK);
  EXPECT_EQ(manager->RemoveCallback(publisher, a), E_FAIL);
  EXPECT_EQ(manager->DispatchCallbacks(publisher, "Changed", notification), 1);
  // Three accepted subscriptions less the removed one leave b and c.
  EXPECT_EQ(manager->GetCallbackCount(), 2);
}

TEST(QORCallbackManager, ASubscriptionEndedDuringADispatchIsNotCalledAfterwards) {
  auto manager = QORMake<QORCallbackManager>();
  auto publisher = QORMake<QORBaseUnknown>();
  const auto first = QORMake<QORTestSubscriber>(), second = QORMake<QORTestSubscriber>(),
             third = QORMake<QORTestSubscriber>();
  manager->AddCallback(publisher, "Changed", first.get(), &QORTestSubscriber::OnEvent, nullptr);
  // Only these two cookies are kept, because the first subscription stays in place to the end.
  const unsigned int own =
      manager->AddCallback(publisher, "Changed", second.get(), &QORTestSubscriber::OnEvent, nullptr);
  const unsigned int later =
      manager->AddCallback(publisher, "Changed", third.get(), &QORTestSubscriber::OnEvent, nullptr);
  // The first ends the third's subscription, the second its own.
  first->manager = second->manager = manager.get();
  first->removePublisher = second->removePublisher = publisher.get();
  first->toRemove = later;
  second->toRemove = own;

  QORNotification notification;
  // The result counts subscribers really called. The first ends the third's subscription before
  // its turn, so that one is skipped; the second was already being called when it ended its own,
  // so it counts.
  EXPECT_EQ(manager->DispatchCallbacks(publisher, "Changed", notification), 2);
  EXPECT_EQ(first->calls.size(), 1u);
  EXPECT_EQ(second->calls.size(), 1u);
  EXPECT_TRUE(third->calls.empty());
  // Three subscriptions less the two ended during the dispatch leave the first.
  EXPECT_EQ(manager->GetCallbackCount(), 1);
}

}  // namespace
