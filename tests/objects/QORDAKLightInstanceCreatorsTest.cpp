// The instance creators: the framework makes each of seven light classes through the creator of
// its late type, a new kernel object with the kernel's initial values owned by the caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORTestLightObjects.h"
#include "framework/QORFillDictionary.h"
#include "framework/QORICreateInstance.h"
#include "lightkernel/QORIDAKLightModelFactory.h"

namespace {

// One instantiation per interface gives a plain function pointer that a table row can hold. The
// queried handle is a temporary, so its reference is gone again on return.
template <class I>
bool Answers(QORBaseUnknown* object) {
  return static_cast<bool>(QORQuery<I>(object));
}

struct CreatorCase {
  const char* lateType;
  bool (*answersItsData)(QORBaseUnknown*);
  // True in the row of the light set, which skips the checks of index and owning set that the
  // other light objects get.
  bool isSet;
};

class QORDAKLightInstanceCreatorsTest : public testing::TestWithParam<CreatorCase> {
 protected:
  // The creator of the late type, as the framework finds it.
  static QORICreateInstance_var Creator(const char* lateType) {
    // The object carries nothing but the late type given here, so the creator that comes back is
    // chosen by that name and not by a C++ class.
    auto classObject = QORMake<QORTestLateTypeObject>(lateType);
    return QORQuery<QORICreateInstance>(classObject.get());
  }
};

TEST_P(QORDAKLightInstanceCreatorsTest, MakesANewKernelObjectOfItsClassForTheCaller) {
  const CreatorCase& c = GetParam();
  auto creator = Creator(c.lateType);
  ASSERT_TRUE(creator);
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(creator->CreateInstance(&first), S_OK);
  ASSERT_EQ(creator->CreateInstance(&second), S_OK);
  // The caller owns the only reference: the handles end the objects (the leak gate tells).
  auto a = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(first));
  auto b = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(second));
  ASSERT_TRUE(a && b);
  // Two calls are made so that a creator handing out one shared object would be noticed.
  EXPECT_FALSE(a->IsEqual(b.get()));
  EXPECT_STREQ(a->IsA(), c.lateType);
  EXPECT_TRUE(c.answersItsData(a.get()));
  // Nothing is set on it: the kernel's initial values.
  if (auto light = QORQuery<QORIDAKLightObject>(a.get()); light && !c.isSet) {
    // Starts at -1, so the 0 expected below must have been written by the call.
    int index = -1;
    EXPECT_EQ(light->GetIndex(&index), S_OK);
    EXPECT_EQ(index, 0);
    QORIDAKLightSet_var owner;
    // Either answer counts as being in no set: a failing call, or success with the handle left
    // empty.
    EXPECT_TRUE(FAILED(light->GetLightSet(owner.Out())) || !owner) << "in no set";
  }
}

TEST_P(QORDAKLightInstanceCreatorsTest, ANullOutPointerMakesNothing) {
  auto creator = Creator(GetParam().lateType);
  ASSERT_TRUE(creator);
  EXPECT_EQ(creator->CreateInstance(nullptr), E_FAIL);
}

TEST_P(QORDAKLightInstanceCreatorsTest, TheFrameworkMakesTheClassByItsName) {
  const CreatorCase& c = GetParam();
  // A non-null preset shows that the call writes the pointer itself. It is not dereferenced before
  // the result has been checked.
  void* made = reinterpret_cast<void*>(1);
  ASSERT_EQ(QORInstantiateComponent(c.lateType, IID_QORBaseUnknown, &made), S_OK);
  ASSERT_NE(made, nullptr);
  auto object = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(made));
  EXPECT_STREQ(object->IsA(), c.lateType);
  EXPECT_TRUE(c.answersItsData(object.get()));
}

// Each row pairs a late type with the interface that its object must answer; for example, the
// container is recognised by the model factory interface.
INSTANTIATE_TEST_SUITE_P(EveryCreator, QORDAKLightInstanceCreatorsTest,
                         testing::Values(CreatorCase{"QORDAKLightCapture", &Answers<QORIDAKLightCapture>, false},
                                         CreatorCase{"QORDAKLightContainer", &Answers<QORIDAKLightModelFactory>, false},
                                         CreatorCase{"QORDAKLightDAK", &Answers<QORIDAKLightModel>, false},
                                         CreatorCase{"QORDAKLightRefFrame", &Answers<QORIDAKLightRefFrame>, false},
                                         CreatorCase{"QORDAKLightSet", &Answers<QORIDAKLightSet>, true},
                                         CreatorCase{"QORDAKLightTTRS", &Answers<QORIDAKLightTTRS>, false},
                                         CreatorCase{"QORDAKLightView", &Answers<QORIDAKLightView>, false}),
                         [](const testing::TestParamInfo<CreatorCase>& param) {
                           // GoogleTest needs unique suffixes of letters, digits and underscores,
                           // which the late types are.
                           return std::string(param.param.lateType);
                         });

TEST(QORDAKLightInstanceCreatorsOthersTest, NoCreatorOnTheOtherLightClasses) {
  // The same lookup as in the tests above must come back empty for these names.
  for (const char* lateType : {"QORDAKLightCG", "QORDAKLightFake", "QORDAKLightRGE"}) {
    auto classObject = QORMake<QORTestLateTypeObject>(lateType);
    EXPECT_FALSE(QORQuery<QORICreateInstance>(classObject.get())) << lateType;
  }
}

TEST(QORDAKLightInstanceCreatorsOthersTest, AMadeContainerMakesSetsAndTheirObjects) {
  QORIDAKLightModelFactory_var factory;
  // Asks for the factory interface directly, so creation and query happen in one call and the
  // handle owns the result.
  ASSERT_EQ(QORInstantiateComponent("QORDAKLightContainer", IID_QORIDAKLightModelFactory, factory.OutVoid()), S_OK);
  QORIDAKLightSet_var set;
  ASSERT_EQ(factory->CreateLightSet(set.Out(), nullptr), S_OK);
  QORIDAKLightView_var view;
  ASSERT_EQ(factory->CreateLightView(view.Out(), set), S_OK);
  int index = 0;
  EXPECT_EQ(QORQuery<QORIDAKLightObject>(view.get())->GetIndex(&index), S_OK);
  // The first view of a new set has index 1, while an object made straight by a creator has 0. An
  // object in a set thus counts from 1.
  EXPECT_EQ(index, 1);
}

}  // namespace
