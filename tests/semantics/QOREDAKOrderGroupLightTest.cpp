// The order group of a light annotation: its members as an annotation list, made once and handed
// out again while held, and a group that never keeps its annotations alive once their set has gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QOREDAKOrderGroupLight.h"
#include "QORTestLightObjects.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKOrderGroup.h"

namespace {

int RefCount(QORBaseUnknown* object) {
  object->AddRef();
  return static_cast<int>(object->Release());
}

std::vector<std::string> Names(QORIDAKList* list) {
  std::vector<std::string> names;
  for (int i = 0; list && i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    names.push_back(QORTestNameOf(item.get()));
  }
  return names;
}

class QOREDAKOrderGroupLightTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    for (const char* name : {"A", "B", "C"}) {
      QORIDAKLightModel_var annotation;
      ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
      ASSERT_EQ(QORQuery<QORIDAKLightObject>(annotation.get())->SetName(QORUnicodeString(name)), S_OK);
      annotations.push_back(annotation);
    }
    ASSERT_EQ(container->CreateLightTTRS(ttrs.Out(), set), S_OK);
  }

  // Puts every listed annotation in one group with the members given.
  void Group(const std::vector<QORIDAKLightModel*>& of, const std::vector<QORBaseUnknown*>& members) {
    for (QORIDAKLightModel* annotation : of)
      ASSERT_EQ(annotation->SetOrderGroup(std::make_unique<QORLightMemberList>(members.begin(), members.end())), S_OK);
  }

  QORIDAKList_var Members(QORBaseUnknown* annotation, HRESULT expected = S_OK) {
    auto group = QORQuery<QORIDAKOrderGroup>(annotation);
    EXPECT_TRUE(group);
    QORIDAKList* list = nullptr;
    EXPECT_EQ(group->GetMembers(&list), expected);
    return QORIDAKList_var::Adopt(list);
  }

  std::vector<QORIDAKLightModel_var> annotations;
  QORIDAKLightTTRS_var ttrs;
};

TEST_F(QOREDAKOrderGroupLightTest, TheMembersAreTheAnnotationComponentsInKernelOrder) {
  QORIDAKLightModel* a = annotations[0];
  QORIDAKLightModel* c = annotations[2];
  // A null member and a TTRS (no annotation component) are left out.
  Group({a}, {c, nullptr, ttrs.get(), a});
  EXPECT_EQ(Names(Members(a)), (std::vector<std::string>{"C", "A"}));
  // An annotation of no group, and one whose group cannot be read: an empty list.
  EXPECT_EQ(Names(Members(annotations[1])), std::vector<std::string>{});
  QORTestFail(c, "GetOrderGroup");
  Group({c}, {a});
  auto empty = Members(c);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->Count(), 0);
}

// Departure: the extension keeps no reference on its list (one kept reference made a cycle through
// the members' own lists that leaked the set), so the list lives as long as a caller holds it.
TEST_F(QOREDAKOrderGroupLightTest, TheSameListIsHandedOutWhileHeldEachCallAddingOneReference) {
  QORIDAKLightModel* a = annotations[0];
  Group({a}, {a, annotations[1]});
  auto first = Members(a);
  ASSERT_TRUE(first);
  EXPECT_EQ(RefCount(first), 1);
  auto second = Members(a);
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(RefCount(first), 2);
  // The group is read once, while the list lives.
  Group({a}, {annotations[2]});
  EXPECT_EQ(Names(Members(a)), (std::vector<std::string>{"A", "B"}));
  // Once let go, the next call reads the group afresh.
  first = nullptr;
  second = nullptr;
  EXPECT_EQ(Names(Members(a)), (std::vector<std::string>{"C"}));
}

TEST_F(QOREDAKOrderGroupLightTest, ANullArgumentFails) {
  auto group = QORQuery<QORIDAKOrderGroup>(annotations[0].get());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetMembers(nullptr), E_FAIL);
  // An object that is no light annotation has an empty group.
  auto other = QORMake<QORTestLateTypeObject>("QORTestNotAnAnnotation");
  QOREDAKOrderGroupLight extension(other.get());
  QORIDAKList* list = nullptr;
  ASSERT_EQ(extension.GetMembers(&list), S_OK);
  auto held = QORIDAKList_var::Adopt(list);
  EXPECT_EQ(held->Count(), 0);
}

TEST_F(QOREDAKOrderGroupLightTest, AGroupNeverKeepsItsAnnotationsAliveOnceTheSetHasGone) {
  QORIDAKLightModel* a = annotations[0];
  QORIDAKLightModel* b = annotations[1];
  Group({a, b}, {a, b});
  // Each member's list holds the other member and itself.
  auto held = Members(b);
  Members(a);
  set->Reset();
  // Only the list held here keeps references on them now.
  EXPECT_EQ(RefCount(a), 2);
  EXPECT_EQ(RefCount(b), 2);
  held = nullptr;
  EXPECT_EQ(RefCount(a), 1);
  EXPECT_EQ(RefCount(b), 1);
}

TEST_F(QOREDAKOrderGroupLightTest, AGroupWhoseListsAreLetGoGoesWithItsSet) {
  // Checked by the leak gate too: nothing of the set outlives it.
  QORIDAKLightModel* a = annotations[0];
  QORIDAKLightModel* b = annotations[1];
  Group({a, b}, {a, b});
  Members(a);
  Members(b);
  set = nullptr;
  EXPECT_EQ(RefCount(a), 1);
  EXPECT_EQ(RefCount(b), 1);
}

}  // namespace
