// Document loading against the module's own product light-model handler: a set that a product's
// handler holds is handed out as it is, a stream that a reference product's handler keeps is
// loaded and shown, and a loaded set that the host hands to a handler is unloaded by the host's
// events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORTestLightObjects.h"
#include "QORTestLoading.h"
#include "QORTestProductStructure.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "objectmodeler/QORI3DVisuProvider.h"
#include "objectmodeler/QORINavigateProvider.h"
#include "product/QORPrdGetRootEventDispatcher.h"
#include "product/QORPrdSetWorkModeNotification.h"

namespace {

constexpr const char* kDocumentName = "Product1.qvr";

// The instances and names lists run in parallel, so they are filled in pairs through AddInstance.
// The loader takes a product it has handled out of them, which means a second load in the same
// test has to add the product again.
class QORProductHandlerLoading : public testing::Test {
 protected:
  void SetUp() override {
    document = QORTestNamedDocument(kDocumentName);
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  }
  void TearDown() override { instances.RemoveAll(); }

  void AddInstance(QORTestProduct* product) {
    // Casting through QORIProduct first fixes which QORBaseUnknown base the stored pointer refers
    // to.
    instances.Append(static_cast<QORBaseUnknown*>(static_cast<QORIProduct*>(product)));
    names.Append(QORUnicodeString(kDocumentName));
  }
  HRESULT Load(unsigned char load) {
    // The loader gets the address of a local copy, so the member keeps pointing at the list from
    // SetUp, where the tests read the results.
    QORIDAKList* raw = list.get();
    return services.GetDAKLightModel(document, &raw, load, &instances, &names);
  }
  QORIDAKLightSet_var Loaded(int index) {
    QORIDAKComponent_var item;
    // A failed lookup gives a null set, so check the count or the result before dereferencing it.
    if (FAILED(list->Item(index, item.Out()))) return nullptr;
    return QORIDAKLightSet_var::CastTo(item.get());
  }

  QORDAKLightServices services;
  QORLightweightDocument_var document;
  QORIDAKList_var list;
  QORRawCollPV instances;
  QORListValQORUnicodeString names;
};

TEST_F(QORProductHandlerLoading, ASetTheProductsHandlerHoldsIsHandedOutWithoutBeingShownAgain) {
  QORTestProductFrame frame;
  auto product = QORMake<QORTestProduct>();
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var held;
  ASSERT_EQ(container->CreateLightSet(held.Out(), nullptr), S_OK);
  product->Handler()->SetLightModel(held);
  AddInstance(product);

  // Both load values must give the same result. The pass with 0 empties instances and names, so
  // the pass with 1 refills them, and clearing the list first keeps its count at 1 instead of 2.
  for (unsigned char load : {0, 1}) {
    SCOPED_TRACE(load);
    list->RemoveAll();
    if (instances.Size() == 0) AddInstance(product);
    EXPECT_EQ(Load(load), S_OK);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(Loaded(0)->IsEqual(held));
    EXPECT_EQ(instances.Size(), 0);
    EXPECT_EQ(names.Size(), 0);
  }
  EXPECT_EQ(product->redraws, 0);
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 0);
  // The handler is emptied while all the locals are alive; at scope end, the held set and the
  // container are released before the product.
  product->Handler()->SetLightModel(nullptr);
}

TEST_F(QORProductHandlerLoading, TheStreamOfTheReferenceProductsHandlerIsLoadedAndShown) {
  QORTestProductFrame frame;
  auto instance = QORMake<QORTestProduct>();
  instance->reference = QORMake<QORTestProduct>();
  QORUnicodeString stream(QORTestLightModelText("kept on the reference").c_str());
  // Only the reference's handler gets a stream, so the name checked below cannot come from the
  // instance's own handler.
  instance->reference->Handler()->SetStream(stream);
  AddInstance(instance);

  EXPECT_EQ(Load(1), S_OK);
  ASSERT_EQ(list->Count(), 1);
  auto set = Loaded(0);
  ASSERT_TRUE(set);
  EXPECT_EQ(QORTestNameOf(set), "kept on the reference");
  EXPECT_EQ(instances.Size(), 0);
  // The redraw and the event are expected on the instance, although the stream came from its
  // reference.
  EXPECT_EQ(instance->redraws, 1);
  EXPECT_EQ(instance->dispatched, std::vector<std::string>{"QORCreate"});
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 1);
  EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 1);
  QORBaseUnknown_var none;
  EXPECT_EQ(instance->Handler()->GetLightModel(none.Out()), E_FAIL) << "the loader hands no set to a handler";

  // Held by the host, the loaded set is unloaded when its product enters the edit mode.
  instance->Handler()->SetLightModel(set);
  QORPrdSetWorkModeNotification editing(static_cast<QORIProduct*>(instance.get()), "DesignMode", "EditMode");
  // The checks follow directly, so the unload has to be finished when this dispatch returns: each
  // provider count drops from 1 to 0.
  frame.Callbacks()->DispatchCallbacks(QORPrdGetRootEventDispatcher(), QORPrdSetWorkModeNotification::ClassName(),
                                       editing);
  EXPECT_EQ(instance->Handler()->GetLightModel(none.Out()), E_FAIL);
  EXPECT_EQ(frame.ProviderCount(IID_QORINavigateProvider), 0);
  EXPECT_EQ(frame.ProviderCount(IID_QORI3DVisuProvider), 0);
  EXPECT_EQ(frame.mirror->GetUpdateCount(), 1);
  QORBaseUnknown_var owner;
  // The local variable keeps the set alive after the handler drops it. Either a failed call or a
  // null owner passes.
  EXPECT_FALSE(SUCCEEDED(set->GetProduct(owner.Out())) && owner) << "the set lets its product go";
}

TEST_F(QORProductHandlerLoading, AnEmptyStreamOnTheReferenceLoadsNothing) {
  QORTestProductFrame frame;
  auto instance = QORMake<QORTestProduct>();
  instance->reference = QORMake<QORTestProduct>();
  AddInstance(instance);
  // S_OK does not mean that something was loaded. The empty list and the instance still waiting in
  // instances show that it was not.
  EXPECT_EQ(Load(1), S_OK);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(instances.Size(), 1);
  EXPECT_EQ(instance->redraws, 0);
}

}  // namespace
