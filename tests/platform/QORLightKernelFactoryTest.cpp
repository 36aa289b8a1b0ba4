// Creation through the container, list order and indexes, look-up of links, kinds and late types.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "QORLightKernelTestSupport.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"
#include "lightkernel/QORDAKLightCG.h"
#include "lightkernel/QORDAKLightCapture.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"
#include "lightkernel/QORDAKLightFake.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORDAKLightRefFrame.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORDAKLightTTRS.h"
#include "lightkernel/QORDAKLightView.h"
#include "lightkernel/QORIDAKLightRGE.h"
#include "lightkernel/QORIDAKLightSetLinks.h"

namespace {

using ListGetter = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);

// One row for each kind of object a set lists. The creator, the getter and the list kind of a row
// must all mean the same list, since the tests create through one and read through another.
struct KindCase {
  const char* kind;
  // Creates one object of the kind in the set through the factory.
  std::function<HRESULT(QORIDAKLightModelFactory*, QORIDAKLightSet*, QORBaseUnknown_var&)> create;
  ListGetter list;
  QORLightListKind listKind;
};

// Wraps a typed creation method of the factory in a function with one common signature, so that
// rows of different interfaces fit in one table. The interface is deduced from the method pointer.
template <class I>
auto Creator(HRESULT (QORIDAKLightModelFactory::*create)(I**, QORIDAKLightSet*)) {
  return [create](QORIDAKLightModelFactory* factory, QORIDAKLightSet* set, QORBaseUnknown_var& made) {
    QORVar<I> object;
    const HRESULT hr = (factory->*create)(object.Out(), set);
    // The caller's variable takes the object before the typed one goes out of scope and releases
    // its reference. After a failed creation that left nothing, it becomes null.
    made = object.get();
    return hr;
  };
}

// The table is built once and shared. Tests tell rows apart by comparing their getters, so no two
// rows may use the same one.
const std::vector<KindCase>& Kinds() {
  static const std::vector<KindCase> kinds = {
      {"annotation", Creator(&QORIDAKLightModelFactory::CreateLightModel), &QORIDAKLightSet::GetDAKList,
       QORLightListKind::DAK},
      {"view", Creator(&QORIDAKLightModelFactory::CreateLightView), &QORIDAKLightSet::GetViewList,
       QORLightListKind::View},
      {"reference frame", Creator(&QORIDAKLightModelFactory::CreateLightRefFrame), &QORIDAKLightSet::GetRefFrameList,
       QORLightListKind::RefFrame},
      {"TTRS", Creator(&QORIDAKLightModelFactory::CreateLightTTRS), &QORIDAKLightSet::GetTTRSList,
       QORLightListKind::TTRS},
      {"capture", Creator(&QORIDAKLightModelFactory::CreateLightCapture), &QORIDAKLightSet::GetCaptureList,
       QORLightListKind::Capture},
      {"constructed geometry", Creator(&QORIDAKLightModelFactory::CreateLightCG), &QORIDAKLightSet::GetCGList,
       QORLightListKind::CG},
      {"display switch", Creator(&QORIDAKLightModelFactory::CreateLightFake), &QORIDAKLightSet::GetFakeList,
       QORLightListKind::Fake},
  };
  return kinds;
}

// Gives each test a container, the same container seen as a factory, and a first set without an
// owner. Tests that need an untouched set replace it by creating another into the same variable.
class QORLightKernelCreationTest : public testing::Test {
 protected:
  void SetUp() override {
    container = QORMake<QORDAKLightContainer>();
    factory = container.get();
    ASSERT_EQ(factory->CreateLightSet(set.Out(), nullptr), S_OK);
  }

  // Reads a list of the current set. The call must succeed even when the list was never set: that
  // case shows as a null pointer, not as an error code.
  const QORLightRawList* List(ListGetter getter) {
    const QORLightRawList* list = nullptr;
    EXPECT_EQ((set.get()->*getter)(&list), S_OK);
    return list;
  }

  QORVar<QORDAKLightContainer> container;
  QORVar<QORIDAKLightModelFactory> factory;
  QORIDAKLightSet_var set;
};

TEST_F(QORLightKernelCreationTest, EachKindIsAppendedInOrderWithItsPositionAsIndexAndLeavesOtherListsAlone) {
  for (const KindCase& kind : Kinds()) {
    SCOPED_TRACE(kind.kind);
    // Each kind gets a new set. With the set of the round before, the lists filled there would
    // break the check that the other lists are null.
    ASSERT_EQ(factory->CreateLightSet(set.Out(), nullptr), S_OK);
    std::vector<QORBaseUnknown_var> made(3);
    for (auto& object : made) ASSERT_EQ(kind.create(factory, set, object), S_OK);

    const QORLightRawList* list = List(kind.list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 3);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(list->Item(i)->IsEqual(made[static_cast<std::size_t>(i)]));
      auto light = QORVar<QORIDAKLightObject>::CastTo(made[static_cast<std::size_t>(i)]);
      // Starts at a value no index can have, so an index that was not written is noticed.
      int index = -7;
      ASSERT_EQ(light->GetIndex(&index), S_OK);
      // Positions in the raw list count from 0 but indexes from 1: Item(0) has index 1 and Item(2)
      // has index 3.
      EXPECT_EQ(index, i + 1);
      QORIDAKLightSet_var owner;
      ASSERT_EQ(light->GetLightSet(owner.Out()), S_OK);
      EXPECT_TRUE(owner->IsEqual(set));
    }
    // Creating one kind must not even bring an empty list of another kind into being.
    for (const KindCase& other : Kinds()) {
      if (other.list != kind.list) {
        EXPECT_EQ(List(other.list), nullptr) << other.kind;
      }
    }
  }
}

// A list of the set is null until its kind is set, by a creation or by InitList (an empty list),
// kept once set, and null again after Reset.
TEST_F(QORLightKernelCreationTest, AListIsNullUntilItsKindIsSetAndKeptOnceSet) {
  for (const KindCase& kind : Kinds()) {
    SCOPED_TRACE(kind.kind);
    ASSERT_EQ(factory->CreateLightSet(set.Out(), nullptr), S_OK);
    EXPECT_EQ(List(kind.list), nullptr);
    ASSERT_EQ(set->InitList(kind.listKind), S_OK);
    const QORLightRawList* list = List(kind.list);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 0);
    QORBaseUnknown_var made;
    ASSERT_EQ(kind.create(factory, set, made), S_OK);
    // Here the list already holds one object. InitList still answers S_OK, but must not clear it.
    ASSERT_EQ(set->InitList(kind.listKind), S_OK);
    ASSERT_NE(List(kind.list), nullptr);
    // The list is asked for again instead of using the earlier pointer, so the test does not rely
    // on that pointer staying valid after a change.
    EXPECT_EQ(List(kind.list)->Count(), 1) << "a list that is there stays as it is";
    for (const KindCase& other : Kinds()) {
      if (other.list != kind.list) {
        EXPECT_EQ(List(other.list), nullptr) << other.kind;
      }
    }
    ASSERT_EQ(set->Reset(), S_OK);
    EXPECT_EQ(List(kind.list), nullptr);
  }
  // None names no list, so it is refused as a bad argument.
  EXPECT_EQ(set->InitList(QORLightListKind::None), E_INVALIDARG);
}

// The lists of a capture and of a view alike: null until set by an Add or by their Init.
TEST_F(QORLightKernelCreationTest, ObjectListsAreNullUntilSetAndKeptOnceSet) {
  QORIDAKLightCapture_var capture;
  QORIDAKLightView_var view;
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(factory->CreateLightCapture(capture.Out(), set), S_OK);
  ASSERT_EQ(factory->CreateLightView(view.Out(), set), S_OK);
  ASSERT_EQ(factory->CreateLightModel(annotation.Out(), set), S_OK);
  using Read = std::function<int()>;  // the count of the list, -1 for none
  // Keeps a missing list (-1) apart from an empty one (0). The parameter is generic because view
  // points use a list of doubles and the others a list of objects.
  auto count = [](auto* list) { return list ? list->Count() : -1; };
  // The three steps of one list as functions, so the loop below can treat the lists of captures
  // and views alike.
  struct Case {
    const char* list;
    Read read;
    std::function<HRESULT()> init, add;
  };
  // The functions refer to the local variables above and must not outlive them. What is added
  // matters little, as only the counts are read: the capture and the view are added to themselves,
  // and an annotation is used as the geometry.
  const Case cases[] = {
      {"capture annotations",
       [&] {
         const QORLightRawList* l = nullptr;
         capture->GetDAKs(&l);
         return count(l);
       },
       [&] { return capture->InitDAKs(); }, [&] { return capture->AddDAK(annotation.get()); }},
      {"capture views",
       [&] {
         const QORLightRawList* l = nullptr;
         capture->GetDAKViews(&l);
         return count(l);
       },
       [&] { return capture->InitDAKViews(); }, [&] { return capture->AddDAKView(view.get()); }},
      {"capture geometries",
       [&] {
         const QORLightRawList* l = nullptr;
         capture->GetDAKCGs(&l);
         return count(l);
       },
       [&] { return capture->InitDAKCGs(); }, [&] { return capture->AddDAKCG(annotation.get()); }},
      {"capture captures",
       [&] {
         const QORLightRawList* l = nullptr;
         capture->GetDAKCaptures(&l);
         return count(l);
       },
       [&] { return capture->InitDAKCaptures(); }, [&] { return capture->AddDAKCapture(capture.get()); }},
      {"view annotations",
       [&] {
         const QORLightRawList* l = nullptr;
         view->GetDAKList(&l);
         return count(l);
       },
       [&] { return view->InitDAKList(); }, [&] { return view->AddDAK(annotation.get()); }},
      {"compounding views",
       [&] {
         const QORLightRawList* l = nullptr;
         view->GetCompoundingViews(&l);
         return count(l);
       },
       [&] { return view->InitCompoundingViews(); }, [&] { return view->AddCompoundingView(view.get()); }},
      {"view points",
       [&] {
         const QORLightRawDoubleList* l = nullptr;
         view->GetPoints(&l);
         return count(l);
       },
       [&] { return view->InitPoints(); }, [&] { return view->AddPoints(1, 2, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(c.read(), -1);
    ASSERT_EQ(c.init(), S_OK);
    // A first Init turns the missing list into an empty one, so the count goes from -1 to 0.
    EXPECT_EQ(c.read(), 0);
    ASSERT_EQ(c.add(), S_OK);
    ASSERT_EQ(c.init(), S_OK);
    // Asks only for more than zero because the rows differ: one AddPoints call passes three
    // coordinates to a list of doubles, the other calls add one object.
    EXPECT_GT(c.read(), 0) << "a list that is there stays as it is";
  }
  // The links go with the set.
  ASSERT_EQ(set->Reset(), S_OK);
  const QORLightRawList* l = nullptr;
  // The local variable keeps the capture alive after the Reset, so it can still be asked for its
  // lists.
  capture->GetDAKs(&l);
  EXPECT_EQ(l, nullptr);
  // Gives up the fixture's reference to the set while the capture, the view and the annotation are
  // still held. Without this line the local variables would go first, and release in the other
  // order would not be tried.
  set = nullptr;
}

TEST_F(QORLightKernelCreationTest, SetsHaveTheirOwnLists) {
  QORIDAKLightSet_var second;
  ASSERT_EQ(factory->CreateLightSet(second.Out(), nullptr), S_OK);
  QORIDAKLightView_var a, b;
  ASSERT_EQ(factory->CreateLightView(a.Out(), set), S_OK);
  ASSERT_EQ(factory->CreateLightView(b.Out(), second), S_OK);
  int index = 0;
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(b)->GetIndex(&index), S_OK);
  // Each set counts from its own start. With a count shared between sets, the second view would
  // have index 2.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(List(&QORIDAKLightSet::GetViewList)->Count(), 1);
}

TEST_F(QORLightKernelCreationTest, CreationRefusesMissingOrForeignSetsAndAppendsNothing) {
  // An object that claims to be a light set but is no kernel set.
  class ForeignSet : public QORIDAKLightSet {
   public:
    // Answers for the light set interface, so asking for that interface is not enough to tell this
    // class from a kernel set. The base class is tried only when the interface is not found; any
    // other result goes to the caller as it is.
    HRESULT QueryInterface(const IID& iid, void** out) override {
      if (!out) return E_INVALIDARG;
      const HRESULT hr = QORAnswerInterfaces<ForeignSet, QORIDAKLightSet>(this, iid, out);
      return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
    }

   protected:
    // Users cannot delete the object directly; it ends through its reference count.
    ~ForeignSet() override = default;
  };
  auto foreign = QORMake<ForeignSet>();
  QORIDAKLightModel_var annotation;
  EXPECT_EQ(factory->CreateLightModel(annotation.Out(), nullptr), E_INVALIDARG);
  EXPECT_EQ(factory->CreateLightModel(annotation.Out(), foreign), E_INVALIDARG);
  // The refused creations must leave the caller's variable empty.
  EXPECT_FALSE(annotation);
  EXPECT_EQ(factory->CreateLightModel(nullptr, set), E_INVALIDARG);
  EXPECT_EQ(factory->CreateLightSet(nullptr, nullptr), E_INVALIDARG);
  // Null, not an empty list: a refused creation must stop before it sets up the list of
  // annotations.
  EXPECT_EQ(List(&QORIDAKLightSet::GetDAKList), nullptr);
}

TEST_F(QORLightKernelCreationTest, TheOwnerOfANewSetIsItsProductAndIsKeptAlive) {
  // The probe object reports its end through this counter, which shows when the last reference to
  // it goes.
  int ends = 0;
  QORIDAKLightSet_var owned;
  {
    // The variable lives only in this inner block. After it, the link held by the new set is all
    // that keeps the owner alive.
    auto owner = QORMake<QORTestProbeObject>(&ends);
    ASSERT_EQ(factory->CreateLightSet(owned.Out(), owner), S_OK);
  }
  EXPECT_EQ(ends, 0);
  QORBaseUnknown_var product;
  ASSERT_EQ(owned->GetProduct(product.Out()), S_OK);
  ASSERT_TRUE(product);
  // This reference must go before the link is dropped. Otherwise it would keep the owner alive and
  // the counter below would still be 0.
  product = nullptr;
  // The unload drops the link; then the owner may go.
  ASSERT_EQ(QORVar<QORIDAKLightSetLinks>::CastTo(owned)->SetProductLink(nullptr), S_OK);
  EXPECT_EQ(ends, 1);
  // A set without a product answers with a failure and a null output, not with S_OK and null.
  EXPECT_EQ(owned->GetProduct(product.Out()), E_FAIL);
  EXPECT_FALSE(product);
}

// A lookup fixture: two annotations, three views, one TTRS.
class QORLightKernelLookupTest : public QORLightKernelCreationTest {
 protected:
  // The base step comes first, because it makes the factory and the set used here. The kinds get
  // different numbers of objects, so a look-up in the wrong list shows: index 3 exists for views
  // only, and index 2 for annotations and views but not for TTRS.
  void SetUp() override {
    QORLightKernelCreationTest::SetUp();
    // The look-up is another interface of the same set, so it sees what the factory adds
    // afterwards.
    lookup = QORVar<QORIDAKLightSetLookup>::CastTo(set);
    ASSERT_TRUE(lookup);
    for (int i = 0; i < 2; ++i)
      ASSERT_EQ(Creator(&QORIDAKLightModelFactory::CreateLightModel)(factory, set, annotations[i]), S_OK);
    for (int i = 0; i < 3; ++i)
      ASSERT_EQ(Creator(&QORIDAKLightModelFactory::CreateLightView)(factory, set, views[i]), S_OK);
    ASSERT_EQ(Creator(&QORIDAKLightModelFactory::CreateLightTTRS)(factory, set, ttrs), S_OK);
  }

  QORIDAKLightSetLookup_var lookup;
  QORBaseUnknown_var annotations[2];
  QORBaseUnknown_var views[3];
  QORBaseUnknown_var ttrs;
};

TEST_F(QORLightKernelLookupTest, ResolvesEachKindAtEachPositionWithAReferenceForTheCaller) {
  struct Expected {
    int kind;
    // Plain pointers without references of their own; the fixture's variables keep the objects
    // alive while the table is used.
    std::vector<QORBaseUnknown*> objects;
  };
  const std::vector<Expected> table = {
      {QORIDAKLightSetLookup::KindAnnotation, {annotations[0], annotations[1]}},
      {QORIDAKLightSetLookup::KindView, {views[0], views[1], views[2]}},
      {QORIDAKLightSetLookup::KindTTRS, {ttrs}},
  };
  for (const Expected& row : table) {
    for (std::size_t i = 0; i < row.objects.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "kind " << row.kind << " index " << i + 1);
      QORBaseUnknown* found = nullptr;
      // The table counts from 0 and the look-up from 1, hence the one added to the position.
      ASSERT_EQ(lookup->GetLightObject(static_cast<int>(i) + 1, row.kind, &found), S_OK);
      // Adopting and releasing the answer must leave the set's own reference intact.
      auto adopted = QORBaseUnknown_var::Adopt(found);
      EXPECT_TRUE(adopted->IsEqual(row.objects[i]));
    }
  }
  // Still there after the answers went.
  QORBaseUnknown_var again;
  // If the look-up had handed out the set's own reference, the releases in the loop could have
  // ended this view already.
  ASSERT_EQ(lookup->GetLightObject(3, QORIDAKLightSetLookup::KindView, again.Out()), S_OK);
  EXPECT_TRUE(again->IsEqual(views[2]));
}

TEST_F(QORLightKernelLookupTest, FailsForIndexesThatNameNothingAndForUnknownKinds) {
  struct Bad {
    int index;
    int kind;
    const char* why;
  };
  // Each row has one fault only: a bad index with a known kind, or index 1, which is good, with an
  // unknown kind. The extreme values matter because the look-up counts from 1: code that subtracts
  // one from INT_MIN before checking the range would overflow.
  const Bad table[] = {
      {0, QORIDAKLightSetLookup::KindAnnotation, "index 0"},
      {-1, QORIDAKLightSetLookup::KindAnnotation, "negative index"},
      {INT_MIN, QORIDAKLightSetLookup::KindView, "most negative index"},
      {3, QORIDAKLightSetLookup::KindAnnotation, "one past the end"},
      {4, QORIDAKLightSetLookup::KindView, "one past the end of views"},
      {2, QORIDAKLightSetLookup::KindTTRS, "one past the end of TTRS"},
      {INT_MAX, QORIDAKLightSetLookup::KindView, "largest index"},
      {1, 0, "kind 0"},
      {1, 4, "kind 4"},
      {1, -1, "negative kind"},
  };
  for (const Bad& bad : table) {
    SCOPED_TRACE(bad.why);
    // The output starts as garbage left by the caller: a failure must null it.
    QORBaseUnknown* out = annotations[0];
    EXPECT_EQ(lookup->GetLightObject(bad.index, bad.kind, &out), E_FAIL);
    EXPECT_EQ(out, nullptr);
  }
  // With no place for the answer the result is E_INVALIDARG, even though index 1 names an object.
  // E_FAIL is kept for look-ups that find nothing.
  EXPECT_EQ(lookup->GetLightObject(1, QORIDAKLightSetLookup::KindAnnotation, nullptr), E_INVALIDARG);
}

// One interface a caller may ask for: answers whether the object gives it (as the same object).
struct Asked {
  // The name the interface gives itself, which is matched against the names listed in each row of
  // the test below.
  std::string name;
  std::function<bool(QORBaseUnknown*)> answers;
};

// Hides the interface type behind a plain function, so that different interfaces can be asked in
// one loop. A cast that gives an object must give the same object, which is checked here; a cast
// that gives nothing simply counts as no.
template <class I>
Asked Ask() {
  return {I::ClassName(), [](QORBaseUnknown* object) {
            auto answer = QORVar<I>::CastTo(object);
            if (answer) {
              EXPECT_TRUE(answer->IsEqual(object)) << I::ClassName();
            }
            return static_cast<bool>(answer);
          }};
}

TEST(QORLightKernelKindTest, EachClassAnswersExactlyTheInterfacesOfItsKind) {
  // Callers tell the kind of an object by the interfaces it answers, so no class may answer
  // another kind's data interface.
  const std::vector<Asked> asked = {
      Ask<QORIDAKLightObject>(),      Ask<QORIDAKLightModel>(),     Ask<QORIDAKLightView>(),
      Ask<QORIDAKLightCapture>(),     Ask<QORIDAKLightRefFrame>(),  Ask<QORIDAKLightTTRS>(),
      Ask<QORIDAKLightCG>(),          Ask<QORIDAKLightRGE>(),       Ask<QORIDAKLightFake>(),
      Ask<QORIDAKLightSet>(),         Ask<QORIDAKLightSetLookup>(), Ask<QORIDAKLightSetLinks>(),
      Ask<QORIDAKLightModelFactory>()};
  // One class with the full list of interfaces it may answer. The last field tells whether its
  // late type chain passes through QORDAKLightAdapt.
  struct Row {
    const char* name;
    QORBaseUnknown_var object;
    std::vector<std::string> answers;
    bool adapt;
  };
  // An interface of the list above that a row does not name is expected to be refused, so a class
  // that gains one of them needs its row changed too. The default specification has an empty list:
  // it answers none of them.
  const std::vector<Row> table = {
      {"QORDAKLightDAK", QORMake<QORDAKLightDAK>().get(), {"QORIDAKLightObject", "QORIDAKLightModel"}, true},
      {"QORDAKLightView", QORMake<QORDAKLightView>().get(), {"QORIDAKLightObject", "QORIDAKLightView"}, true},
      {"QORDAKLightCapture", QORMake<QORDAKLightCapture>().get(), {"QORIDAKLightObject", "QORIDAKLightCapture"}, true},
      {"QORDAKLightRefFrame",
       QORMake<QORDAKLightRefFrame>().get(),
       {"QORIDAKLightObject", "QORIDAKLightRefFrame"},
       true},
      {"QORDAKLightTTRS", QORMake<QORDAKLightTTRS>().get(), {"QORIDAKLightObject", "QORIDAKLightTTRS"}, true},
      {"QORDAKLightCG", QORMake<QORDAKLightCG>().get(), {"QORIDAKLightObject", "QORIDAKLightCG"}, true},
      {"QORDAKLightRGE", QORMake<QORDAKLightRGE>().get(), {"QORIDAKLightObject", "QORIDAKLightRGE"}, true},
      {"QORDAKLightFake", QORMake<QORDAKLightFake>().get(), {"QORIDAKLightObject", "QORIDAKLightFake"}, true},
      {"QORDAKLightSet",
       QORMake<QORDAKLightSet>().get(),
       {"QORIDAKLightObject", "QORIDAKLightSet", "QORIDAKLightSetLookup", "QORIDAKLightSetLinks"},
       false},
      {"QORDAKLightContainer", QORMake<QORDAKLightContainer>().get(), {"QORIDAKLightModelFactory"}, false},
      {"QORDAKLightDefaultSpec", QORMake<QORDAKLightDefaultSpec>().get(), {}, false},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.object);
    // The late type is the class name, and the light objects' chain passes through their common base.
    EXPECT_STREQ(row.object->IsA(), row.name);
    EXPECT_TRUE(row.object->IsAKindOf(row.name));
    // This is true for the listed light objects but not for the set, even though the set also
    // answers QORIDAKLightObject. Extensions attached to the common base depend on this
    // difference.
    EXPECT_EQ(row.object->IsAKindOf("QORDAKLightAdapt") != 0, row.adapt);
    // Checks both directions. For a view, two of the 13 interfaces must be answered and the other
    // 11 refused.
    for (const Asked& itf : asked) {
      const bool expected = std::find(row.answers.begin(), row.answers.end(), itf.name) != row.answers.end();
      EXPECT_EQ(itf.answers(row.object), expected) << itf.name;
    }
  }
}

// A test-only interface, served by an extension of the common late type of light objects: what the
// module's own extensions rely on (late type names and their chain) to reach kernel objects.
inline constexpr IID IID_QORITestLightProbe = QORNamedIID("QORITestLightProbe");
// No kernel class implements this interface, so an object that answers it can do so only through
// the extension below.
class QORITestLightProbe : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORITestLightProbe)
 public:
  virtual HRESULT Probe(int* /*answer*/) { return E_NOTIMPL; }
};

class QORETestLightProbe : public QORExtension, public QORITestLightProbe {
  QOR_DECLARE_EXTENSION(QORETestLightProbe)
 public:
  using QORExtension::QORExtension;
  HRESULT Probe(int* answer) override {
    // The extension has no index of its own. It goes back to the object it extends and asks that,
    // so the answer shows which object was reached.
    auto light = QORVar<QORIDAKLightObject>::CastTo(GetExtendedObject());
    return light ? light->GetIndex(answer) : E_FAIL;
  }
};

// Attached by name to the common base and not to a concrete class, so it reaches an object only if
// the late type chain of its class names that base.
QOR_IMPLEMENT_EXTENSION(QORETestLightProbe, QORTypeOfClass::CodeExtension, "QORDAKLightAdapt")
QOR_TIE(QORITestLightProbe, QORETestLightProbe)

TEST_F(QORLightKernelCreationTest, ExtensionsOfTheCommonLateTypeReachEveryLightObjectButNotTheSet) {
  // Two views are made and the second is probed: its index 2 cannot be mistaken for the starting 0
  // or for the first view's 1.
  QORIDAKLightView_var first, second;
  ASSERT_EQ(factory->CreateLightView(first.Out(), set), S_OK);
  ASSERT_EQ(factory->CreateLightView(second.Out(), set), S_OK);
  // The view class does not implement the probe, so this cast works only by following its late
  // type chain to the extension.
  auto probe = QORVar<QORITestLightProbe>::CastTo(second);
  ASSERT_TRUE(probe);
  int answer = 0;
  ASSERT_EQ(probe->Probe(&answer), S_OK);
  EXPECT_EQ(answer, 2);
  // The chain of the set does not include QORDAKLightAdapt, so the extension is not offered for
  // it.
  EXPECT_FALSE(QORVar<QORITestLightProbe>::CastTo(set));
}

}  // namespace
