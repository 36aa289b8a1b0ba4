// What every light annotation answers first: QORIDAK (its TTRS and its set) and QORIDAKComponent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QOREDAKLightModel.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "ttrs/QORITTRSList.h"

namespace {

using QORTestTTRS = QORTestTTRSItem;
using QORTestPlainTTRS = QORTestLightItem<QORLightListKind::TTRS>;

// A link on an annotation is a 1-based position in the set, so the order of the AddItem calls in
// SetUp fixes what links 1, 2 and 3 mean. Items that a test adds later come behind them and leave
// these numbers alone.
class QOREDAKLightModelTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first because the container and the set used by the next call come
    // from it.
    QORTestLightObjectsFixture::SetUp();
    ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    // TTRS 1, 2 and 3 of the set; the second one is no TTRS of the annotation frameworks.
    AddItem<QORTestTTRS>("TTRS1");
    AddItem<QORTestPlainTTRS>("not a TTRS");
    AddItem<QORTestTTRS>("TTRS3");
  }

  // EXPECT is used because a gtest ASSERT needs a function that returns void; a failed cast is
  // recorded and the empty pointer still goes back to the caller.
  QORIDAK_var Dak() {
    auto dak = QORVar<QORIDAK>::CastTo(annotation);
    EXPECT_TRUE(dak);
    return dak;
  }

  QORIDAKLightModel_var annotation;
  QORTestLogCapture log;
};

TEST_F(QOREDAKLightModelTest, BothInterfacesComeFromOneExtension) {
  auto dak = Dak();
  auto component = QORVar<QORIDAKComponent>::CastTo(annotation);
  ASSERT_TRUE(component);
  // Pointers to two interfaces of one object may differ in address, so both are cast back to the
  // implementing class before they are compared.
  EXPECT_EQ(QORSysDynamicCast<QOREDAKLightModel>(dak), QORSysDynamicCast<QOREDAKLightModel>(component));
  EXPECT_EQ(component->IsEqual(annotation), 1);
}

TEST_F(QOREDAKLightModelTest, EveryLightAnnotationIsAComponentWhateverItsType) {
  for (unsigned short type : {0, 1, 5, 7, 12, 29, 51, 66}) {
    QORIDAKLightModel_var model;
    ASSERT_EQ(container->CreateLightModel(model.Out(), set), S_OK);
    ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(model)->SetType(type), S_OK);
    EXPECT_TRUE(QORVar<QORIDAKComponent>::CastTo(model)) << type;
    // The first operation is not served on a light annotation.
    EXPECT_EQ(QORVar<QORIDAK>::CastTo(model)->Operation1(), E_FAIL) << type;
    // A component can be put in an annotation list.
    QORIDAKList_var list;
    ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    EXPECT_EQ(list->Add(QORVar<QORIDAKComponent>::CastTo(model), 0), S_OK);
  }
  // Other light objects are not annotation components through this extension.
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  EXPECT_FALSE(QORVar<QORIDAK>::CastTo(view));
}

TEST_F(QOREDAKLightModelTest, WithoutLinksANewListComesBackEmpty) {
  // A null list pointer on entry makes GetTTRS create the list, and S_OK belongs to that case.
  QORITTRSList* made = nullptr;
  EXPECT_EQ(Dak()->GetTTRS(&made), S_OK);
  auto list = QORITTRSList_var::Adopt(made);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 0);
}

TEST_F(QOREDAKLightModelTest, TheTTRSGoInFrontOfTheCallersItemsInLinkOrder) {
  // Link 3 is added before link 1 so that link order and set order would give different results.
  ASSERT_EQ(annotation->AddTTRSLinkID(3), S_OK);
  ASSERT_EQ(annotation->AddTTRSLinkID(1), S_OK);
  QORITTRSList_var list;
  ASSERT_EQ(QORCreateQORITTRSList(list.Out()), S_OK);
  auto old1 = AddItem<QORTestTTRS>("old1");
  auto old2 = AddItem<QORTestTTRS>("old2");
  ASSERT_EQ(list->Add(old1, 0), S_OK);
  ASSERT_EQ(list->Add(old2, 1), S_OK);
  QORITTRSList* given = list.get();
  // A list passed in is filled in place and the answer is still E_FAIL, so the code does not tell
  // whether TTRS were added.
  EXPECT_EQ(Dak()->GetTTRS(&given), E_FAIL);
  EXPECT_EQ(given, list.get());
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"TTRS3", "TTRS1", "old1", "old2"}));
}

TEST_F(QOREDAKLightModelTest, LinksTheSetCannotResolveAreSkipped) {
  // Past the end, not a TTRS, zero, negative: skipped; the links behind them are still added.
  for (int link : {9, 1, 2, 0, -4, 3}) ASSERT_EQ(annotation->AddTTRSLinkID(link), S_OK);
  QORITTRSList* made = nullptr;
  EXPECT_EQ(Dak()->GetTTRS(&made), S_OK);
  auto list = QORITTRSList_var::Adopt(made);
  // AddTTRSLinkID took all six numbers, so they are sorted out only when GetTTRS resolves them: 1
  // and 3 remain, in link order.
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"TTRS1", "TTRS3"}));
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QOREDAKLightModelTest, AKernelThatCannotAnswerGivesTheListAsItStands) {
  ASSERT_EQ(annotation->AddTTRSLinkID(1), S_OK);
  for (const char* failing : {"GetTTRSLinkIds", "GetLightSet"}) {
    SCOPED_TRACE(failing);
    // Link 1 does resolve when the kernel answers, so an empty list here comes from the failing
    // call.
    QORTestFail(annotation, failing);
    QORITTRSList* made = nullptr;
    EXPECT_EQ(Dak()->GetTTRS(&made), S_OK);
    auto list = QORITTRSList_var::Adopt(made);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 0);
    QORITTRSList* given = list.get();
    EXPECT_EQ(Dak()->GetTTRS(&given), E_FAIL);
    EXPECT_EQ(list->Count(), 0);
    // Cleared so that the next pass, and the null-argument call after the loop, do not inherit
    // this failure.
    QORLightFailureSwitch::Of(annotation)->ClearFailures();
  }
  EXPECT_EQ(Dak()->GetTTRS(nullptr), E_FAIL);
}

TEST_F(QOREDAKLightModelTest, TheSetIsTheAnnotationsLightSet) {
  auto dak = Dak();
  QORIDAKSet* owner = nullptr;
  ASSERT_EQ(dak->GetSet(&owner), S_OK);
  auto held = QORIDAKSet_var::Adopt(owner);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->IsEqual(set), 1);
  // A null argument: the failure code and nothing touched.
  EXPECT_EQ(dak->GetSet(nullptr), E_FAIL);
  // A set that cannot be reached: the failure code and no set.
  QORTestFail(annotation, "GetLightSet");
  // A non-null preset, never dereferenced, shows that GetSet itself writes the null on failure.
  owner = reinterpret_cast<QORIDAKSet*>(&owner);
  EXPECT_EQ(dak->GetSet(&owner), E_FAIL);
  EXPECT_EQ(owner, nullptr);
}

TEST_F(QOREDAKLightModelTest, AnAnnotationOfNoSetHasNeitherSetNorTTRS) {
  // Made directly instead of through the container, so it belongs to no set; its link 1 then has
  // nothing to be resolved against.
  QORVar<QORDAKLightDAK> alone = QORMake<QORDAKLightDAK>();
  ASSERT_EQ(alone->AddTTRSLinkID(1), S_OK);
  auto dak = QORVar<QORIDAK>::CastTo(static_cast<QORIDAKLightModel*>(alone.get()));
  ASSERT_TRUE(dak);
  QORIDAKSet* owner = nullptr;
  EXPECT_EQ(dak->GetSet(&owner), E_FAIL);
  EXPECT_EQ(owner, nullptr);
  QORITTRSList* made = nullptr;
  // Unlike GetSet, GetTTRS still succeeds without a set and hands back a new, empty list.
  EXPECT_EQ(dak->GetTTRS(&made), S_OK);
  auto list = QORITTRSList_var::Adopt(made);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 0);
}

}  // namespace
