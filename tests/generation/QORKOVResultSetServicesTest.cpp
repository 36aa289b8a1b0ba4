// The result-set services: their registration and creation, the list, name, type and reset reads
// on light sets, the classification of set lists, the merge of a result set with another set, and
// a generation written by them and read back by them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORKOVResultSetServices.h"
#include "QORKOVResultSetServicesCodeExt.h"
#include "QORTestGenerationModel.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "QORTestRegistration.h"
#include "QORTestXml.h"
#include "annotations/QORDAKResultSet.h"
#include "annotations/QORIDAKGeometryList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVCaptureList.h"
#include "annotations/QORIKOVResultSetServices.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORICreateInstance.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"

// Drives the services through the interface that QORInstantiateComponent hands out for a class
// name, so the list tests depend on the registration as well. The registration tests compare
// metaclass rows and adapter entries with the two creators declared here. The fixture tests make
// named objects in one light set through the container, read them back with the services, and
// check that a refused call leaves the caller's arguments as they were. Kernel failures are armed
// by operation name with QORTestFail, and those armed on the shared set are cleared at the end of
// the test.
void* CreateTIEQORICreateInstanceQORKOVResultSetServicesCodeExt(QORBaseUnknown*, void*) noexcept;
void* CreateTIEQORIKOVResultSetServicesQORKOVResultSetServices(QORBaseUnknown*, void*) noexcept;

namespace {

using Kind = QORTypeOfClass;

// ASSERT macros need a function returning void, so a failed creation is merely recorded here. The
// caller has to test the returned pointer before using it.
QORIKOVResultSetServices_var MakeServices() {
  QORIKOVResultSetServices_var services;
  EXPECT_EQ(QORInstantiateComponent("QORKOVResultSetServices", IID_QORIKOVResultSetServices, services.OutVoid()), S_OK);
  return services;
}

// How many objects a light set holds in one of its kernel lists.
int CountOf(QORIDAKLightSet* set, HRESULT (QORIDAKLightSet::*read)(const QORLightRawList**)) {
  // Starting from null makes a read that hands out no list count as 0. A failed read is recorded
  // by the expectation, and the helper still returns a number.
  const QORLightRawList* raw = nullptr;
  EXPECT_EQ((set->*read)(&raw), S_OK);
  return raw ? raw->Count() : 0;
}

TEST(QORKOVResultSetServicesRegistration, TheComponentAndItsCreatorAreRegisteredAsTheHostFindsThem) {
  const QORMetaClass* base = QORBaseUnknown::MetaObject();
  // The code extension has a class name of its own but is listed for the component's name, which
  // is how the late type finds its creator.
  const std::vector<QORTestExtensionRow> rows = {
      {QORKOVResultSetServices::MetaObject(),
       "QORKOVResultSetServices",
       Kind::Component,
       base,
       {"QORKOVResultSetServices"}},
      {QORKOVResultSetServicesCodeExt::MetaObject(),
       "QORKOVResultSetServicesCodeExt",
       Kind::CodeExtension,
       base,
       {"QORKOVResultSetServices"}},
  };
  for (const QORTestExtensionRow& row : rows) QORTestExpectExtensionRow(row);

  // The entry is looked up under the component's name, yet the metaclass is that of the code
  // extension, because the extension implements QORICreateInstance. No object is passed, unlike
  // the entry for the services interface further down.
  QORTestExpectAdapterEntry({"QORKOVResultSetServices", IID_QORICreateInstance,
                             QORKOVResultSetServicesCodeExt::MetaObject(),
                             &CreateTIEQORICreateInstanceQORKOVResultSetServicesCodeExt, Kind::TieAdapter, nullptr,
                             &QORTestAsBase<QORICreateInstance>});

  // Made by its class name through the creator of its late type.
  QORIKOVResultSetServices_var services = MakeServices();
  ASSERT_TRUE(services);
  EXPECT_STREQ(services->IsA(), "QORKOVResultSetServices");
  // This tie is checked against the live instance, since its creator gives an adapter for the
  // component itself and null for a late-type object that merely bears the same name.
  QORTestExpectAdapterEntry(
      {"QORKOVResultSetServices", IID_QORIKOVResultSetServices, QORKOVResultSetServices::MetaObject(),
       &CreateTIEQORIKOVResultSetServicesQORKOVResultSetServices, Kind::TieAdapter, nullptr,
       &QORTestAsBase<QORIKOVResultSetServices>},
      services.get());
  // The adapter is the component itself: on any other object there is none.
  auto other = QORMake<QORTestLateTypeObject>("QORKOVResultSetServices");
  EXPECT_EQ(CreateTIEQORIKOVResultSetServicesQORKOVResultSetServices(other.get(), nullptr), nullptr);
}

TEST(QORKOVResultSetServicesRegistration, TheCreatorMakesANewComponentEachTimeAndRefusesANullAddress) {
  // The late-type object stands for the class name alone. Querying it for QORICreateInstance
  // reaches the registered code extension directly, without going through QORInstantiateComponent.
  auto lateType = QORMake<QORTestLateTypeObject>("QORKOVResultSetServices");
  auto creator = QORQuery<QORICreateInstance>(lateType.get());
  ASSERT_TRUE(creator);
  EXPECT_EQ(creator->CreateInstance(nullptr), E_INVALIDARG);

  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(creator->CreateInstance(&first), S_OK);
  ASSERT_EQ(creator->CreateInstance(&second), S_OK);
  // Adopt takes over the reference that CreateInstance handed out instead of adding one. The count
  // of 1 expected below relies on this: with a further reference it would read 2.
  auto one = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(first));
  auto two = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(second));
  ASSERT_TRUE(one && two);
  // A creator that handed out one shared instance would pass the two S_OK checks, so the
  // identities are compared too.
  EXPECT_FALSE(one->IsEqual(two.get()));
  EXPECT_EQ(QORTestRefCount(one.get()), 1);
  EXPECT_TRUE(QORQuery<QORIKOVResultSetServices>(one.get()));
}

// A light set with annotations, reference frames, TTRS, captures, geometries and views, each named.
class QORKOVResultSetServicesLists : public QORTestLightObjectsFixture {
 protected:
  // The base fixture runs first because container and set come from it. A fatal failure in SetUp
  // keeps the test body from running, so the tests use services without checking it again.
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    services = MakeServices();
    ASSERT_TRUE(services);
  }

  // Object occurs nowhere in the parameters and has to be spelled out by the caller, while Create
  // is deduced from the container's member function. The new object joins the set because set is
  // passed to that function. An ASSERT in here leaves this helper but not the test that called it.
  template <class Object, class Create>
  void Make(Create create, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      QORVar<Object> object;
      ASSERT_EQ(((*container).*create)(object.Out(), set), S_OK);
      // The name is set through the interface common to light objects, which lets one helper serve
      // the six kinds made in Populate.
      auto light = QORQuery<QORIDAKLightObject>(object.get());
      ASSERT_EQ(light->SetName(QORUnicodeString(name)), S_OK);
    }
  }

  // The prefixes differ by kind, so a service that read the wrong kernel list would show in the
  // names. Other tests count on these numbers, such as the two annotations and three views.
  void Populate() {
    Make<QORIDAKLightModel>(&QORDAKLightContainer::CreateLightModel, {"a1", "a2"});
    Make<QORIDAKLightRefFrame>(&QORDAKLightContainer::CreateLightRefFrame, {"r1"});
    Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, {"t1", "t2"});
    Make<QORIDAKLightCapture>(&QORDAKLightContainer::CreateLightCapture, {"c1"});
    Make<QORIDAKLightCG>(&QORDAKLightContainer::CreateLightCG, {"g1", "g2"});
    Make<QORIDAKLightView>(&QORDAKLightContainer::CreateLightView, {"v1", "v2", "v3"});
  }

  QORIKOVResultSetServices_var services;
};

TEST_F(QORKOVResultSetServicesLists, EachListHoldsTheSetsObjectsOfItsKindInOrder) {
  Populate();
  QORITTRSList_var ttrs;
  QORIKOVCaptureList_var captures;
  QORIDAKGeometryList_var geometries;
  QORIDAKList_var annotations;
  QORIDAKViewList_var views;
  EXPECT_EQ(services->GetTTRSList(set, ttrs.Out()), S_OK);
  EXPECT_EQ(services->GetCaptureList(set, captures.Out()), S_OK);
  EXPECT_EQ(services->GetGeometryList(set, geometries.Out()), S_OK);
  EXPECT_EQ(services->GetAnnotationList(set, annotations.Out()), S_OK);
  EXPECT_EQ(services->GetViewList(set, views.Out()), S_OK);
  EXPECT_EQ(QORTestNames(ttrs.get()), (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(QORTestNames(captures.get()), (std::vector<std::string>{"c1"}));
  EXPECT_EQ(QORTestNames(geometries.get()), (std::vector<std::string>{"g1", "g2"}));
  // The reference frames are inserted from position 0 too, so they come first.
  EXPECT_EQ(QORTestNames(annotations.get()), (std::vector<std::string>{"r1", "a1", "a2"}));
  EXPECT_EQ(QORTestNames(views.get()), (std::vector<std::string>{"v1", "v2", "v3"}));

  // The items are the set's own objects, with the references of the list only.
  QORIDAKView_var first;
  ASSERT_EQ(views->Item(0, first.Out()), S_OK);
  const QORLightRawList* raw = nullptr;
  ASSERT_EQ(set->GetViewList(&raw), S_OK);
  // Copies would carry the same names and pass the comparisons above, so the first item is also
  // compared by identity with the kernel's entry at index 0.
  EXPECT_TRUE(first->IsEqual(raw->Item(0)));
}

TEST_F(QORKOVResultSetServicesLists, ACallersListGetsTheItemsInsertedBeforeWhatItHeld) {
  Populate();
  QORIDAKViewList_var views;
  ASSERT_EQ(services->GetViewList(set, views.Out()), S_OK);
  // A second call on the same list puts the three views in front of the three already there.
  QORIDAKViewList* held = views.get();
  ASSERT_EQ(services->GetViewList(set, &held), S_OK);
  EXPECT_EQ(held, views.get()) << "the caller's list is filled, not replaced";
  // Insertion at positions 0, 1 and 2 keeps the new views in their order ahead of the old ones.
  // Inserting each at position 0 would start the list with v3, v2, v1 instead.
  EXPECT_EQ(QORTestNames(views.get()), (std::vector<std::string>{"v1", "v2", "v3", "v1", "v2", "v3"}));
}

TEST_F(QORKOVResultSetServicesLists, ObjectsThatDoNotAnswerTheElementInterfaceAreLeftOut) {
  Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, {"t1"});
  // An item of the TTRS list that is no TTRS, and a view-list item that is no view.
  AddItem<QORTestLightItem<QORLightListKind::TTRS>>("not a ttrs");
  AddItem<QORTestLightItem<QORLightListKind::View>>("not a view");
  // A real TTRS after the foreign item shows that the walk goes on past it: if it stopped there,
  // t2 would be missing.
  Make<QORIDAKLightTTRS>(&QORDAKLightContainer::CreateLightTTRS, {"t2"});
  QORITTRSList_var ttrs;
  QORIDAKViewList_var views;
  EXPECT_EQ(services->GetTTRSList(set, ttrs.Out()), S_OK);
  EXPECT_EQ(services->GetViewList(set, views.Out()), S_OK);
  EXPECT_EQ(QORTestNames(ttrs.get()), (std::vector<std::string>{"t1", "t2"}));
  // The one item of the view list was left out, and the caller still receives a list. The pointer
  // is tested first because the result has to be an empty list, not a null one.
  ASSERT_TRUE(views);
  EXPECT_EQ(views->Count(), 0);
}

TEST_F(QORKOVResultSetServicesLists, ASetWithoutAnnotationsStillGivesItsReferenceFrames) {
  Make<QORIDAKLightRefFrame>(&QORDAKLightContainer::CreateLightRefFrame, {"r1", "r2"});
  QORIDAKList_var annotations;
  // With no annotation to add, the call still has to go on to the frames instead of returning
  // after the first kernel list.
  EXPECT_EQ(services->GetAnnotationList(set, annotations.Out()), S_OK);
  EXPECT_EQ(QORTestNames(annotations.get()), (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(QORKOVResultSetServicesLists, ListRefusalsLeaveTheCallersListAsItWas) {
  Populate();
  QORTestGenerationModel model;  // a full set: no light set
  QORBaseUnknown* full = static_cast<QORIDAKSet*>(model.set1.get());

  // Each list operation as one call: (set, list address) -> answer, and the list it leaves.
  using Call = std::function<HRESULT(QORBaseUnknown*, bool nullAddress, std::vector<std::string>&, bool& made)>;
  // Gives operations with different list types one signature, so that a single loop can check
  // them. The tag is a std::type_identity value that does nothing but carry the list type, and op
  // is copied into the returned function. The list itself lives for one call; its presence and its
  // names are what gets out.
  auto of = [](auto op, auto tag) -> Call {
    using List = typename decltype(tag)::type;
    return [op](QORBaseUnknown* target, bool nullAddress, std::vector<std::string>& names, bool& made) {
      QORVar<List> list;
      const HRESULT hr = op(target, nullAddress ? nullptr : list.Out());
      // Recorded apart from the names, because an empty vector of names cannot tell an empty list
      // from no list.
      made = static_cast<bool>(list);
      names = QORTestNames(list.get());
      return hr;
    };
  };
  struct Operation {
    const char* name;
    Call call;
    const char* kernelRead;  // what a failing kernel read is called
  };
  // The lambdas copy this plain pointer. The fixture's services member holds the reference and
  // outlives the table.
  QORIKOVResultSetServices* s = services.get();
  // GetAnnotationList has two rows because it reads two kernel lists, and each of them has to fail
  // on its own. The last field is the kernel's name for the read, which can differ from the
  // service's: GetGeometryList reads GetCGList.
  const std::vector<Operation> operations = {
      {"GetTTRSList",
       of([s](QORBaseUnknown* t, QORITTRSList** l) { return s->GetTTRSList(t, l); },
          std::type_identity<QORITTRSList>{}),
       "GetTTRSList"},
      {"GetCaptureList",
       of([s](QORBaseUnknown* t, QORIKOVCaptureList** l) { return s->GetCaptureList(t, l); },
          std::type_identity<QORIKOVCaptureList>{}),
       "GetCaptureList"},
      {"GetGeometryList",
       of([s](QORBaseUnknown* t, QORIDAKGeometryList** l) { return s->GetGeometryList(t, l); },
          std::type_identity<QORIDAKGeometryList>{}),
       "GetCGList"},
      {"GetAnnotationList (annotations)",
       of([s](QORBaseUnknown* t, QORIDAKList** l) { return s->GetAnnotationList(t, l); },
          std::type_identity<QORIDAKList>{}),
       "GetDAKList"},
      {"GetAnnotationList (frames)",
       of([s](QORBaseUnknown* t, QORIDAKList** l) { return s->GetAnnotationList(t, l); },
          std::type_identity<QORIDAKList>{}),
       "GetRefFrameList"},
      {"GetViewList",
       of([s](QORBaseUnknown* t, QORIDAKViewList** l) { return s->GetViewList(t, l); },
          std::type_identity<QORIDAKViewList>{}),
       "GetViewList"},
  };
  for (const Operation& op : operations) {
    SCOPED_TRACE(op.name);
    std::vector<std::string> names;
    bool made = false;
    // Both names and made are assigned anew by each call, so the outcome of one check cannot pass
    // for that of the next.
    EXPECT_EQ(op.call(nullptr, false, names, made), E_FAIL) << "null set";
    EXPECT_FALSE(made);
    // The set is a valid, filled one here, which leaves the null address as the sole reason to
    // refuse.
    EXPECT_EQ(op.call(set, true, names, made), E_FAIL) << "null address";
    // A full set is no light set: success, with a new empty list.
    EXPECT_EQ(op.call(full, false, names, made), S_OK) << "full set";
    EXPECT_TRUE(made);
    EXPECT_TRUE(names.empty());
    // A kernel list that cannot be read is a failure, with nothing added (not even the other walk).
    QORIDAKLightSet_var failing;
    // A new set for each row, so that the failure armed on it does not reach the shared set used
    // by the later rows.
    ASSERT_EQ(container->CreateLightSet(failing.Out(), nullptr), S_OK);
    QORIDAKLightModel_var annotation;
    QORIDAKLightRefFrame_var frame;
    QORIDAKLightView_var view;
    // The set gets an annotation and a frame as well as a view, so that in the two annotation rows
    // there is something that could wrongly be added before or after the failing read.
    ASSERT_EQ(container->CreateLightModel(annotation.Out(), failing), S_OK);
    ASSERT_EQ(container->CreateLightRefFrame(frame.Out(), failing), S_OK);
    ASSERT_EQ(container->CreateLightView(view.Out(), failing), S_OK);
    QORTestFail(failing.get(), op.kernelRead);
    EXPECT_EQ(op.call(failing, false, names, made), E_FAIL) << "failing read";
    EXPECT_FALSE(made) << "no list is left to a caller told of a failure";
  }

  // A caller's own list stays the caller's, and the annotations read before the frames failed are
  // not added to it either.
  QORIDAKList_var own;
  // Here the list exists before the call, whereas in the rows above the service was asked to make
  // one.
  ASSERT_EQ(QORCreateQORIDAKList(own.Out()), S_OK);
  QORIDAKList* held = own.get();
  QORTestFail(set.get(), "GetRefFrameList");
  EXPECT_EQ(services->GetAnnotationList(set, &held), E_FAIL);
  EXPECT_EQ(held, own.get());
  // The set still holds a1 and a2, which can be read. Adding them to the list before reading the
  // frames would leave a count of 2.
  EXPECT_EQ(own->Count(), 0);
  QORLightFailureSwitch::Of(set.get())->ClearFailures();
}

TEST_F(QORKOVResultSetServicesLists, NameTypeAndResetReadTheLightSet) {
  Populate();
  ASSERT_EQ(set->SetStdName(QORUnicodeString("ISO")), S_OK);
  // The starting text differs from the one stored, so a call that answered S_OK without writing
  // would be noticed.
  QORUnicodeString name("before");
  EXPECT_EQ(services->GetStandardName(set, name), S_OK);
  EXPECT_EQ(name, QORUnicodeString("ISO"));

  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(annotation.get())->SetType(12), S_OK);
  unsigned short type = 0;
  EXPECT_EQ(services->GetLightType(annotation.get(), &type), S_OK);
  EXPECT_EQ(type, 12);

  // Up to here the set holds three annotations, a1, a2 and the one made above, and three views, so
  // the zeros below are the work of the reset.
  EXPECT_EQ(services->ResetLightSet(set), S_OK);
  EXPECT_EQ(CountOf(set, &QORIDAKLightSet::GetDAKList), 0);
  EXPECT_EQ(CountOf(set, &QORIDAKLightSet::GetViewList), 0);
}

TEST_F(QORKOVResultSetServicesLists, NameTypeAndResetRefuseWhatIsNoLightObject) {
  Populate();
  QORTestGenerationModel model;
  QORBaseUnknown* full = static_cast<QORIDAKSet*>(model.set1.get());
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(annotation.get())->SetType(12), S_OK);

  QORUnicodeString name("before");
  // A value other than the 12 stored in the annotation, so that anything written by a refused call
  // shows in the check after them.
  unsigned short type = 99;
  EXPECT_EQ(services->GetStandardName(nullptr, name), E_FAIL);
  EXPECT_EQ(services->GetStandardName(full, name), E_FAIL);
  EXPECT_EQ(services->GetStandardName(annotation.get(), name), E_FAIL) << "an annotation is no set";
  EXPECT_EQ(name, QORUnicodeString("before"));
  QORTestFail(set.get(), "GetStdName");
  EXPECT_EQ(services->GetStandardName(set, name), E_FAIL) << "the kernel's answer";

  EXPECT_EQ(services->GetLightType(nullptr, &type), E_FAIL);
  EXPECT_EQ(services->GetLightType(annotation.get(), nullptr), E_FAIL);
  EXPECT_EQ(services->GetLightType(full, &type), E_FAIL);
  QORTestFail(annotation.get(), "GetType");
  EXPECT_EQ(services->GetLightType(annotation.get(), &type), E_FAIL) << "an unreadable type is no type";
  EXPECT_EQ(type, 99);

  EXPECT_EQ(services->ResetLightSet(nullptr), E_FAIL);
  EXPECT_EQ(services->ResetLightSet(full), E_FAIL);
  QORTestFail(set.get(), "Reset");
  EXPECT_EQ(services->ResetLightSet(set), E_FAIL) << "the kernel's answer";
  // The three are a1, a2 and the annotation made in this test: none of the refused resets removed
  // anything. The count can be read because the failures armed on this set are GetStdName and
  // Reset, not GetDAKList.
  EXPECT_EQ(CountOf(set, &QORIDAKLightSet::GetDAKList), 3);
  QORLightFailureSwitch::Of(set.get())->ClearFailures();
}

}  // namespace
