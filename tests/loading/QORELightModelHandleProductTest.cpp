// The light-model handler of a product: what it holds and hands out, the host events that make it
// drop what it holds, and the building of a set from a product's stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORELightModelHandleProduct.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestProductStructure.h"
#include "appframe/QORFrmEditorCloseNotification.h"
#include "framework/QORCodePage.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "objectmodeler/QORI3DVisuProvider.h"
#include "objectmodeler/QORINavigateProvider.h"
#include "product/QORPrdGetRootEventDispatcher.h"
#include "product/QORPrdProductRemovedNotification.h"
#include "product/QORPrdSetWorkModeNotification.h"

namespace {

// Shared ground for the handler tests. A test makes a set in the kernel container, gives it to a
// product's handler, sends host events through the test frame, and then reads the effects back
// from the handler, the set, the document's providers and the callback counts.
class QORELightModelHandleProductTest : public testing::Test {
 protected:
  void SetUp() override { container = QORMake<QORDAKLightContainer>(); }
  // The dispatcher's availability is a global switch that outlives a test. It is put back here,
  // which also happens when a fatal assertion ends the test body early, so that one test's setting
  // cannot reach the next.
  void TearDown() override { QORPrdSetRootEventDispatcherAvailable(true); }

  // A kernel set holding one annotation, standing for no product.
  QORIDAKLightSet_var NewSet() {
    // The checks here are EXPECT, because a fatal ASSERT cannot be used in a function that returns
    // a value. The annotation's own handle ends with this function. The set keeps the annotation,
    // and a later count of 1 means the set has not been reset.
    QORIDAKLightSet_var set;
    EXPECT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
    QORIDAKLightModel_var annotation;
    EXPECT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    return set;
  }
  // A reset set has no annotation list any more: 0.
  static int AnnotationCount(QORIDAKLightSet* set) {
    // A failing call and a missing list both read as 0, so the result tells a filled set from a
    // reset one but not why there is nothing to count.
    const QORLightRawList* list = nullptr;
    if (FAILED(set->GetDAKList(&list)) || !list) return 0;
    return list->Count();
  }
  // Asks the product for its handler afresh on each call and turns a failing GetLightModel into a
  // null handle, so a test can use the result directly as a yes or no.
  static QORBaseUnknown_var Held(QORTestProduct* product) {
    QORBaseUnknown_var held;
    if (FAILED(product->Handler()->GetLightModel(held.Out()))) return nullptr;
    return held;
  }
  // Registers the set as both providers of the document, as a load does.
  static void Show(QORDocument* document, QORBaseUnknown* set) {
    // Each call adds one entry under each of the two interfaces. A test that shows three sets
    // therefore expects a provider count of 3 for either interface, and one less for each set
    // unloaded.
    document->AddProvider(IID_QORINavigateProvider, set);
    document->AddProvider(IID_QORI3DVisuProvider, set);
  }
  // Returns what the dispatch reports, which the tests read as the number of subscriptions called:
  // 1 while one handler is subscribed, 0 once none is. A call says nothing about an unload, since
  // the handler decides that from the modes and the product in the notification.
  static int SendWorkMode(QORTestProductFrame& frame, QORTestProduct* product, const char* oldMode,
                          const char* newMode) {
    QORPrdSetWorkModeNotification notification(static_cast<QORIProduct*>(product), oldMode, newMode);
    return frame.Callbacks()->DispatchCallbacks(QORPrdGetRootEventDispatcher(),
                                                QORPrdSetWorkModeNotification::ClassName(), notification);
  }

  // Made anew for each test. As a fixture member it is destroyed after the locals of the test
  // body, so the container is still there while those handles are released.
  QORVar<QORDAKLightContainer> container;
};

TEST_F(QORELightModelHandleProductTest, IsTheRegisteredExtensionOfAssemblyProducts) {
  auto product = QORMake<QORTestProduct>();
  auto handler = product->Handler();
  ASSERT_TRUE(handler);
  // The query through the product yields an interface, so the cast is what proves that this class
  // is the one answering for it.
  EXPECT_NE(dynamic_cast<QORELightModelHandleProduct*>(handler.get()), nullptr);
  // An extension counts as the same object as the product it extends, although the two are
  // separate C++ objects.
  EXPECT_TRUE(handler->IsEqual(static_cast<QORIProduct*>(product.get())));
  EXPECT_EQ(QORELightModelHandleProduct::MetaObject()->GetTypeOfClass(), QORTypeOfClass::DataExtension);
  // One handler per product: what one handle holds, another sees.
  auto set = NewSet();
  EXPECT_EQ(handler->SetLightModel(set), S_OK);
  EXPECT_TRUE(Held(product)) << "a second handle on the product sees the held set";
  handler->SetLightModel(nullptr);
  // Objects of other late types get none.
  auto other = QORMake<QORTestLateTypeObject>("QORPart");
  EXPECT_FALSE(QORQuery<QORIDAKLightModelHandler>(other.get()));
}

TEST_F(QORELightModelHandleProductTest, HoldsHandsOutAndDropsOneLightObject) {
  auto product = QORMake<QORTestProduct>();
  auto handler = product->Handler();
  QORBaseUnknown_var out;
  EXPECT_EQ(handler->GetLightModel(out.Out()), E_FAIL) << "a fresh handler holds nothing";
  // Nothing is held yet, so this failure could have either cause. The same call is repeated below
  // while an object is held, which pins it on the null pointer.
  EXPECT_EQ(handler->GetLightModel(nullptr), E_FAIL);

  auto first = NewSet();
  auto second = NewSet();
  // The set is passed with no frame around, so there is no test host to subscribe to. Holding an
  // object has to work regardless.
  EXPECT_EQ(handler->SetLightModel(first), S_OK);
  ASSERT_EQ(handler->GetLightModel(out.Out()), S_OK);
  EXPECT_TRUE(out->IsEqual(first));
  EXPECT_EQ(handler->GetLightModel(nullptr), E_FAIL);

  EXPECT_EQ(handler->SetLightModel(second), S_OK);
  ASSERT_EQ(handler->GetLightModel(out.Out()), S_OK);
  EXPECT_TRUE(out->IsEqual(second)) << "the new object replaces the old one";

  // The handler's reference keeps the object alive when the caller lets it go.
  second = nullptr;
  // This handle also refers to the second set since the last GetLightModel. Both have to go before
  // the handler's reference is the one being tested.
  out = nullptr;
  ASSERT_EQ(handler->GetLightModel(out.Out()), S_OK);
  // A count of 1 shows more than a live pointer: the set still has its annotation, so releasing
  // the caller's handles did not reset it.
  EXPECT_EQ(AnnotationCount(QORIDAKLightSet_var::CastTo(out.get())), 1);

  EXPECT_EQ(handler->SetLightModel(nullptr), S_OK);
  EXPECT_EQ(handler->GetLightModel(out.Out()), E_FAIL);
}

TEST_F(QORELightModelHandleProductTest, KeepsACopyOfTheStreamApartFromTheHeldObject) {
  auto product = QORMake<QORTestProduct>();
  auto handler = product->Handler();
  QORUnicodeString text;
  // A fresh handler answers S_OK with an empty text here, whereas GetLightModel fails when nothing
  // is held. Callers have to test the text, not the result code.
  EXPECT_EQ(handler->GetStream(text), S_OK);
  EXPECT_TRUE(text.IsEmpty());

  // The last two bytes are the UTF-8 form of one character outside ASCII, so the comparison below
  // also covers text that is not plain ASCII.
  QORUnicodeString stream("<Kovad_Annotation/> \xC3\xA9");
  EXPECT_EQ(handler->SetStream(stream), S_OK);
  // Overwriting the caller's string would show up in the next GetStream if the handler had kept a
  // reference to it instead of a copy.
  stream = QORUnicodeString("changed by the caller");
  EXPECT_EQ(handler->GetStream(text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("<Kovad_Annotation/> \xC3\xA9"));

  auto set = NewSet();
  handler->SetLightModel(set);
  handler->SetLightModel(nullptr);
  EXPECT_EQ(handler->GetStream(text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("<Kovad_Annotation/> \xC3\xA9")) << "the stream outlives the held object";

  QORUnicodeString empty;
  handler->SetStream(empty);
  handler->GetStream(text);
  EXPECT_TRUE(text.IsEmpty());
}

TEST_F(QORELightModelHandleProductTest, SubscribesWhileItHoldsAnObject) {
  QORTestProductFrame frame;
  auto product = QORMake<QORTestProduct>();
  auto handler = product->Handler();
  auto* callbacks = frame.Callbacks();

  // The set is a temporary, so after this statement the test itself has no handle on it and the
  // handler's reference is what keeps it.
  handler->SetLightModel(NewSet());
  // The three subscriptions have different sources: the root event dispatcher for work modes, the
  // root product's dispatcher for model events, and the callback manager itself for the editor's
  // close. Each is counted by its source and event.
  EXPECT_EQ(callbacks->GetCallbackCount(QORPrdGetRootEventDispatcher(), QORPrdSetWorkModeNotification::ClassName()), 1);
  EXPECT_EQ(callbacks->GetCallbackCount(frame.root->Dispatcher(), QORNotificationDispatcher::GetConnexion()), 1);
  EXPECT_EQ(callbacks->GetCallbackCount(callbacks, QORFrmEditor::EDITOR_CLOSE_ENDED), 1);
  // The count without a filter covers the whole manager. A total of 3 proves that nothing was
  // subscribed beyond the three found above.
  EXPECT_EQ(callbacks->GetCallbackCount(), 3);

  // A new object replaces the subscriptions, it does not add to them.
  handler->SetLightModel(NewSet());
  // Adding without removing would give 6 here.
  EXPECT_EQ(callbacks->GetCallbackCount(), 3);

  handler->SetLightModel(nullptr);
  EXPECT_EQ(callbacks->GetCallbackCount(), 0);
}

TEST_F(QORELightModelHandleProductTest, ASubscriptionLeftOutWhenTheHostLacksWhatItNeeds) {
  // Each flag takes one thing away from the host when false. The expected number is the count of
  // subscriptions that SetLightModel still manages to make.
  struct Case {
    const char* name;
    bool rootDispatcher;
    bool layout;
    bool manager;
    bool editor;
    bool rootDispatchesEvents;
    // Subscribing is nearly all or nothing. Four of the missing parts give 0, even where some
    // sources would still be there. Without the root product's dispatcher just the model-event
    // subscription is left out, giving 2.
    int expected;
  };
  const Case cases[] = {
      {"everything", true, true, true, true, true, 3},
      {"no root event dispatcher", false, true, true, true, true, 0},
      {"no layout", true, false, true, true, true, 0},
      {"layout without callback manager", true, true, false, true, true, 0},
      {"no current editor, so no current document", true, true, true, false, true, 0},
      {"root product without event dispatcher", true, true, true, true, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORTestProductFrame frame;
    // Taken before anything is removed from the host, so that the counts can still be read from
    // this manager after the layout has lost it or is no longer current.
    QORCallbackManager_var callbacks(frame.Callbacks());
    // The host is changed after the frame is built and before SetLightModel, because that call is
    // the moment when the handler looks for its sources.
    QORPrdSetRootEventDispatcherAvailable(c.rootDispatcher);
    if (!c.layout) QORFrmLayout::SetCurrentLayout(nullptr);
    if (!c.manager) frame.layout->SetCallbackManager(nullptr);
    if (!c.editor) QORFrmEditor::SetCurrentEditor(nullptr);
    frame.root->withDispatcher = c.rootDispatchesEvents;

    auto product = QORMake<QORTestProduct>();
    auto set = NewSet();
    // A subscription that cannot be made is no error for the caller: the result stays S_OK in all
    // six cases.
    EXPECT_EQ(product->Handler()->SetLightModel(set), S_OK);
    EXPECT_TRUE(Held(product)) << "the object is held whatever the host offers";
    EXPECT_EQ(callbacks->GetCallbackCount(), c.expected);
    product->Handler()->SetLightModel(nullptr);
    EXPECT_EQ(callbacks->GetCallbackCount(), 0);
    // The next round builds its frame before it sets this switch for itself, so the switch has to
    // be on again by then.
    QORPrdSetRootEventDispatcherAvailable(true);
  }
}

TEST_F(QORELightModelHandleProductTest, AWorkModeChangeUnloadsOnlyOnEnteringEditModeOrLeavingEveryMode) {
  // The modes are compared as exact text. Going from DesignMode to EditMode unloads, EditMode to
  // EditMode does not because nothing is entered, and a new mode spelled "editmode" does not count
  // as EditMode.
  struct Case {
    const char* oldMode;
    const char* newMode;
    bool unloads;
  };
  const Case cases[] = {
      {"EditMode", "EditMode", false},
      {"DesignMode", "EditMode", true},
      {"", "EditMode", true},
      {"EditMode", "", true},
      {"", "", true},
      {"EditMode", "DesignMode", false},
      {"DesignMode", "VisuMode", false},
      {"DesignMode", "editmode", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.oldMode) + " -> " + c.newMode);
    QORTestProductFrame frame;
    auto product = QORMake<QORTestProduct>();
    auto set = NewSet();
    auto* kernel = QORDAKLightSet::FromObject(set);
    ASSERT_NE(kernel, nullptr);
    // NewSet makes a set without a product, so both links are set by hand here. Otherwise the
    // later check that an unload clears them would pass without proving anything.
    set->SetProduct(static_cast<QORIProduct*>(product.get()));
    set->SetDocument(frame.document.get());
    Show(frame.document, set);
    product->Handler()->SetLightModel(set);

    // The count is 1 in every row, also where nothing is unloaded: the handler is called for each
    // change and makes its choice inside the callback.
    EXPECT_EQ(SendWorkMode(frame, product, c.oldMode, c.newMode), 1);

    QORBaseUnknown_var product2, document2;
    if (c.unloads) {
      EXPECT_FALSE(Held(product));
      EXPECT_EQ(AnnotationCount(set), 0) << "the set is reset";
      // Accepts both ways of having no link, a failing call or a successful one that hands out
      // null. The document check below works the same way.
      EXPECT_FALSE(SUCCEEDED(set->GetProduct(product2.Out())) && product2) << "its links are cleared";
      EXPECT_FALSE(SUCCEEDED(set->GetDocument(document2.Out())) && document2);
      EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 0);
      EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 0);
      // The mirror and the 2D view are each expected to be updated exactly once per unload, so a
      // second pass over the same product would show as 2.
      EXPECT_EQ(frame.mirror->GetUpdateCount(), 1);
      EXPECT_EQ(frame.visu2D->GetUpdateCount(), 1);
      // The work-mode subscription that was just being called is gone as well by the time the
      // dispatch returns. The manager therefore has to cope with a subscriber that removes itself
      // during a dispatch.
      EXPECT_EQ(frame.Callbacks()->GetCallbackCount(), 0) << "nothing held, nothing watched";
    } else {
      EXPECT_TRUE(Held(product));
      EXPECT_EQ(AnnotationCount(set), 1);
      EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 1);
      EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 1);
      EXPECT_EQ(frame.mirror->GetUpdateCount(), 0);
      EXPECT_EQ(frame.Callbacks()->GetCallbackCount(), 3);
      // Dropping the object this way ends the subscriptions but does not do the rest of an unload,
      // which is why the set's links are cleared separately below.
      product->Handler()->SetLightModel(nullptr);
      // The set and the document hold each other until an unload lets them go.
      set->SetProduct(nullptr);
      set->SetDocument(nullptr);
    }
  }
}

TEST_F(QORELightModelHandleProductTest, AnEventAboutAnotherProductLeavesThisOneAlone) {
  QORTestProductFrame frame;
  auto watched = QORMake<QORTestProduct>();
  auto other = QORMake<QORTestProduct>();
  auto set = NewSet();
  Show(frame.document, set);
  // From here on this handler hears every event of the frame, including those about the other
  // product, so it must go by the product named in the notification and not by the mere call.
  watched->Handler()->SetLightModel(set);

  // The other product holds nothing: its event unloads nothing and updates no header.
  EXPECT_EQ(SendWorkMode(frame, other, "DesignMode", "EditMode"), 1);
  QORPrdProductRemovedNotification removed(static_cast<QORIProduct*>(other.get()));
  frame.root->Dispatch(removed);
  EXPECT_TRUE(Held(watched));
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 1);
  EXPECT_EQ(frame.mirror->GetUpdateCount(), 0);

  // Another kind of notification, or one without product, is not looked at.
  QORNotification plain;
  frame.root->Dispatch(plain);
  QORPrdProductRemovedNotification nothing(nullptr);
  frame.root->Dispatch(nothing);
  QORPrdSetWorkModeNotification noProduct(nullptr, "DesignMode", "EditMode");
  frame.Callbacks()->DispatchCallbacks(QORPrdGetRootEventDispatcher(), QORPrdSetWorkModeNotification::ClassName(),
                                       noProduct);
  EXPECT_TRUE(Held(watched));
  watched->Handler()->SetLightModel(nullptr);
}

TEST_F(QORELightModelHandleProductTest, ARemovalThroughTheRootModelEventsUnloadsTheRemovedProduct) {
  QORTestProductFrame frame;
  auto product = QORMake<QORTestProduct>();
  auto kept = QORMake<QORTestProduct>();
  auto set = NewSet();
  auto keptSet = NewSet();
  // Just the set of the product to be removed is shown, so both provider counts must fall from 1
  // to 0. The kept set does not enter into them.
  Show(frame.document, set);
  product->Handler()->SetLightModel(set);
  kept->Handler()->SetLightModel(keptSet);

  QORPrdProductRemovedNotification removed(static_cast<QORIProduct*>(product.get()));
  // Both handlers are subscribed to this one dispatcher, so a single dispatch reaches the handler
  // of the removed product and that of the kept one.
  frame.root->Dispatch(removed);

  EXPECT_FALSE(Held(product));
  EXPECT_EQ(AnnotationCount(set), 0);
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 0);
  EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 0);
  // Both watchers heard it and each unloaded the removed product once at most.
  EXPECT_EQ(frame.mirror->GetUpdateCount(), 1);
  EXPECT_EQ(frame.visu2D->GetUpdateCount(), 1);
  // Hearing about a removal is not enough to lose an object. The notification names the other
  // product, so this one keeps its set, annotation included.
  EXPECT_TRUE(Held(kept));
  EXPECT_EQ(AnnotationCount(keptSet), 1);
  kept->Handler()->SetLightModel(nullptr);
}

TEST_F(QORELightModelHandleProductTest, AProductThatGoesTakesItsSubscriptionsAndItsObjectWithIt) {
  QORTestProductFrame frame;
  auto* callbacks = frame.Callbacks();
  {
    // A product below the root: its model-event subscription is on the root product's dispatcher.
    auto child = QORMake<QORTestProduct>();
    // The local handle is the one the test has on this product, and the set is a temporary.
    // Leaving the block lets go of both without any SetLightModel(nullptr).
    child->Handler()->SetLightModel(NewSet());
    EXPECT_EQ(callbacks->GetCallbackCount(frame.root->Dispatcher(), QORNotificationDispatcher::GetConnexion()), 1);
  }
  EXPECT_EQ(callbacks->GetCallbackCount(), 0);
  // Nobody is called back any more (a stale subscription would call into the gone product).
  QORPrdProductRemovedNotification removed(static_cast<QORIProduct*>(frame.root.get()));
  // The dispatcher is asked directly for the number of receivers it called. The next two lines do
  // the same for the other two sources, so each of the three subscriptions is checked at its own
  // end too.
  EXPECT_EQ(frame.root->Dispatcher()->Send(removed), 0);
  EXPECT_EQ(SendWorkMode(frame, frame.root, "DesignMode", "EditMode"), 0);
  EXPECT_EQ(frame.editor->NotifyCloseEnded(), 0);
}

TEST_F(QORELightModelHandleProductTest, TheRootProductHoldingASetDoesNotOutliveTheFrame) {
  // The document holds its root product; the root's subscriptions hold the document as client
  // data. The layout going ends the subscriptions, so nothing keeps the others alive.
  QORCallbackManager_var callbacks;
  {
    // The frame sits in an inner block while the manager's handle is outside it, so the count can
    // still be read once the frame is gone. The set is not taken from the root by hand, since the
    // teardown alone has to bring the count from 3 to 0.
    QORTestProductFrame frame;
    callbacks = frame.Callbacks();
    frame.root->Handler()->SetLightModel(NewSet());
    EXPECT_EQ(callbacks->GetCallbackCount(), 3);
  }
  EXPECT_EQ(callbacks->GetCallbackCount(), 0);
}

TEST_F(QORELightModelHandleProductTest, SubscriptionsEndWhereTheyWereMadeWhenTheLayoutChanged) {
  QORTestProductFrame frame;
  // Kept apart from the frame because the current layout changes below, and the old subscriptions
  // have to be counted at the manager where they were made.
  QORCallbackManager_var first(frame.Callbacks());
  auto product = QORMake<QORTestProduct>();
  product->Handler()->SetLightModel(NewSet());
  EXPECT_EQ(first->GetCallbackCount(), 3);

  auto otherLayout = QORMake<QORFrmLayout>();
  QORFrmLayout::SetCurrentLayout(otherLayout.get());
  // This call has two managers to deal with: it removes three subscriptions from the one used
  // before and makes three at the current layout's. A handler that looked up the current manager
  // for both steps would leave the first three behind.
  product->Handler()->SetLightModel(NewSet());
  EXPECT_EQ(first->GetCallbackCount(), 0) << "the old manager no longer calls the handler";
  EXPECT_EQ(otherLayout->GetCallbackManager()->GetCallbackCount(), 3);
  product->Handler()->SetLightModel(nullptr);
  EXPECT_EQ(otherLayout->GetCallbackManager()->GetCallbackCount(), 0);
}

// The tree is a root with three children: a plain leaf, an assembly with one product below it, and
// a product that gives no child list. All three children hold a shown set, so closing the editor
// should take two of them and leave the assembly's.
TEST_F(QORELightModelHandleProductTest, ClosingTheSubscribedEditorUnloadsTheLeafProductsOfItsDocument) {
  QORTestProductFrame frame;
  auto leaf = QORMake<QORTestProduct>();
  auto assembly = QORMake<QORTestProduct>();
  auto below = QORMake<QORTestProduct>();
  auto emptyList = QORMake<QORTestProduct>();
  assembly->AddChild(below);
  frame.root->AddChild(leaf);
  frame.root->AddChild(assembly);
  frame.root->AddChild(emptyList);
  emptyList->givesChildren = false;  // no list: a leaf too

  auto leafSet = NewSet();
  auto assemblySet = NewSet();
  auto emptyListSet = NewSet();
  Show(frame.document, leafSet);
  Show(frame.document, assemblySet);
  Show(frame.document, emptyListSet);
  leaf->Handler()->SetLightModel(leafSet);
  assembly->Handler()->SetLightModel(assemblySet);
  emptyList->Handler()->SetLightModel(emptyListSet);

  // Another editor closing changes nothing.
  auto other = QORMake<QORFrmEditor>();
  // The second editor shows the same document on purpose. The sets must stay all the same, so a
  // close is matched by the editor that was current at subscription and not by its document.
  other->SetDocument(frame.document.get());
  other->NotifyCloseEnded();
  EXPECT_TRUE(Held(leaf));
  EXPECT_TRUE(Held(assembly));
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 3);

  frame.editor->NotifyCloseEnded();
  EXPECT_FALSE(Held(leaf));
  EXPECT_FALSE(Held(emptyList));
  EXPECT_EQ(AnnotationCount(leafSet), 0);
  EXPECT_EQ(AnnotationCount(emptyListSet), 0);
  EXPECT_TRUE(Held(assembly)) << "a product with products below is no leaf";
  EXPECT_EQ(AnnotationCount(assemblySet), 1);
  // Two of the three shown sets are gone, 3 - 2 = 1, and the one left belongs to the assembly.
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 1);
  EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 1);
  // The assembly still watches the work mode and model events, no longer the editor.
  auto* callbacks = frame.Callbacks();
  EXPECT_EQ(callbacks->GetCallbackCount(callbacks, QORFrmEditor::EDITOR_CLOSE_ENDED), 0);
  EXPECT_EQ(callbacks->GetCallbackCount(), 2);
  // The close did not unload the assembly, so its two other subscriptions last until the object is
  // taken away here.
  assembly->Handler()->SetLightModel(nullptr);
  EXPECT_EQ(callbacks->GetCallbackCount(), 0);
}

TEST_F(QORELightModelHandleProductTest, UnloadingTheLightModelsOfADocumentNeedsAnEditorWithADocument) {
  QORTestProductFrame frame;
  auto product = QORMake<QORTestProduct>();
  // The method under test is called on the implementation class, so the interface handle is cast
  // down first. The raw pointer takes no reference of its own, so the product has to stay in scope
  // while it is used.
  auto* handler = dynamic_cast<QORELightModelHandleProduct*>(product->Handler().get());
  ASSERT_NE(handler, nullptr);
  // Having no editor, or an editor without a document, is a failure. Having a document in which
  // there is nothing to unload, as below, is a success.
  EXPECT_EQ(handler->UnloadLightModelsOfDocument(nullptr), E_FAIL);
  auto bare = QORMake<QORFrmEditor>();
  EXPECT_EQ(handler->UnloadLightModelsOfDocument(bare), E_FAIL);

  // A document without root product, or a root without product list: nothing to do.
  auto noRoot = QORMake<QORFrmEditor>();
  noRoot->SetDocument(QORMake<QORDocument>("QORPart").get());
  EXPECT_EQ(handler->UnloadLightModelsOfDocument(noRoot), S_OK);
  frame.root->givesChildren = false;
  EXPECT_EQ(handler->UnloadLightModelsOfDocument(frame.editor), S_OK);
}

// --- Building a set from a product's stream ------------------------------------------------------

class QORELightModelHandleProductBuildTest : public QORELightModelHandleProductTest {
 protected:
  // Encodes by pointer and length, so the whole text goes in without its terminating zero.
  static QORUnicodeString Base64Of(const std::string& text) {
    return QORUnicodeString(QORCodePage::EncodeBase64(text.data(), text.size()).c_str());
  }
};

TEST_F(QORELightModelHandleProductBuildTest, RefusesWhatItCannotBuildFrom) {
  QORTestProductFrame frame;
  auto product = QORMake<QORTestProduct>();
  auto source = QORMake<QORTestProduct>();
  auto handler = product->Handler();
  // A marker address that is never dereferenced. Starting from null would hide a method that
  // writes null on failure, whereas this value shows any write to the out parameter.
  QORBaseUnknown* const untouched = reinterpret_cast<QORBaseUnknown*>(0x1);
  QORBaseUnknown* out = untouched;

  EXPECT_EQ(handler->GetOrBuildLightModel(nullptr, &out), E_FAIL);
  EXPECT_EQ(handler->GetOrBuildLightModel(static_cast<QORIProduct*>(source.get()), nullptr), E_FAIL);
  auto noHandler = QORMake<QORBaseUnknown>();
  // A plain object offers no light-model handler, so there is neither a held object nor a stream
  // to ask it for.
  EXPECT_EQ(handler->GetOrBuildLightModel(noHandler, &out), E_FAIL);
  EXPECT_EQ(handler->GetOrBuildLightModel(static_cast<QORIProduct*>(source.get()), &out), E_FAIL)
      << "nothing held and an empty stream";
  EXPECT_EQ(out, untouched);

  // This stream is not empty, so it gets past the check for an empty one and fails in the reading.
  // Even then the out parameter, the providers and the product must be left as they were.
  QORUnicodeString garbage("<Kovad_Annotation><unclosed");
  source->Handler()->SetStream(garbage);
  EXPECT_EQ(handler->GetOrBuildLightModel(static_cast<QORIProduct*>(source.get()), &out), E_FAIL);
  EXPECT_EQ(out, untouched);
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 0) << "nothing is shown";
  EXPECT_EQ(product->redraws, 0);
  EXPECT_TRUE(product->dispatched.empty());
}

TEST_F(QORELightModelHandleProductBuildTest, HandsOutTheObjectTheSourceHolds) {
  auto product = QORMake<QORTestProduct>();
  auto source = QORMake<QORTestProduct>();
  auto set = NewSet();
  // The stream is a valid one that could be built from, so the result shows a real preference for
  // the held object and not a lack of anything else.
  QORUnicodeString stream(QORTestLightModelText("from the stream").c_str());
  source->Handler()->SetStream(stream);
  source->Handler()->SetLightModel(set);

  QORBaseUnknown_var out;
  EXPECT_EQ(product->Handler()->GetOrBuildLightModel(static_cast<QORIProduct*>(source.get()), out.Out()), S_OK);
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->IsEqual(set)) << "a held object wins over the stream";
  // Handing out a held object skips the steps that follow a build, so the product is not redrawn.
  EXPECT_EQ(product->redraws, 0);
  source->Handler()->SetLightModel(nullptr);
}

TEST_F(QORELightModelHandleProductBuildTest, BuildsAndShowsANewSetFromTheSourceStream) {
  struct Case {
    const char* name;
    bool base64;
  };
  for (const Case c : {Case{"light-model XML", false}, Case{"Base64 of the light-model XML", true}}) {
    SCOPED_TRACE(c.name);
    QORTestProductFrame frame;
    auto product = QORMake<QORTestProduct>();
    auto source = QORMake<QORTestProduct>();
    const std::string xml = QORTestLightModelText("Built");
    // Nothing tells the handler which of the two forms it gets. It has to find that out from the
    // text, and both must lead to the same set.
    QORUnicodeString stream = c.base64 ? Base64Of(xml) : QORUnicodeString(xml.c_str());
    source->Handler()->SetStream(stream);

    QORBaseUnknown_var out;
    // Two products take part with different roles: the source supplies the stream, while the
    // product whose handler is called becomes the owner of the new set.
    ASSERT_EQ(product->Handler()->GetOrBuildLightModel(static_cast<QORIProduct*>(source.get()), out.Out()), S_OK);
    auto set = QORIDAKLightSet_var::CastTo(out.get());
    ASSERT_TRUE(set);
    QORUnicodeString name;
    EXPECT_EQ(set->GetName(name), S_OK);
    EXPECT_EQ(name, QORUnicodeString("Built"));
    QORBaseUnknown_var owner;
    ASSERT_EQ(set->GetProduct(owner.Out()), S_OK);
    EXPECT_TRUE(owner->IsEqual(static_cast<QORIProduct*>(product.get()))) << "built on this handler's product";

    // The test does not call Show here, so these entries come from the build itself, which
    // registers the new set for both interfaces on the frame's document.
    EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 1);
    EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 1);
    EXPECT_EQ(product->redraws, 1);
    ASSERT_EQ(product->dispatched, std::vector<std::string>{"QORCreate"});
    // Implementations are compared because two interface pointers to one object may differ in
    // address.
    EXPECT_EQ(product->createdObject, out.get()->GetImpl());
    EXPECT_EQ(product->createdFather, static_cast<QORIProduct*>(product.get())->GetImpl());
    EXPECT_EQ(product->createdMode, 0);

    QORBaseUnknown_var held;
    // A build does not store its result. A caller that wants the handler to hold the set, and so
    // to watch the host events for it, has to pass it to SetLightModel.
    EXPECT_EQ(product->Handler()->GetLightModel(held.Out()), E_FAIL) << "the built set is held by no handler";
    EXPECT_EQ(source->Handler()->GetLightModel(held.Out()), E_FAIL);
    // The set holds its product; the document's providers go with the frame.
    set->SetProduct(nullptr);
  }
}

}  // namespace
