/*
 * Checks how the extensions of a light annotation set turn kernel lists, names and codes into the
 * answers of the set interfaces. The fixture queries QORIKOVSet and QORIDAKSet from one set; the
 * tests fill the kernel side through AddItem or kernelSet, call a getter and compare what comes
 * back. Kernel failures are switched on by operation name, and a look-alike object that merely
 * carries the late type name QORDAKLightSet shows the answers when no kernel set stands behind the
 * extension. Towards the end, a late type, container and part made here drive GetPart, followed by
 * the default specifications, which are state kept per object.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "QOREDAKSetLight.h"
#include "QOREDAKSetLightGlobalCopy.h"
#include "QOREKOVLightSetGenerateId.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKGeometryList.h"
#include "annotations/QORIDAKLightDefaultSpecifications.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKSetGlobalCopy.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVCaptureList.h"
#include "annotations/QORIKOVGenerateId.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetServices.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORTie.h"
#include "mechanical/QORIPrtContainer.h"
#include "mechanical/QORIPrtPart.h"
#include "objectmodeler/QORISpecObject.h"
#include "product/QORIProduct.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"

namespace {

using Annotation = QORTestLightItem<QORLightListKind::DAK, QORIDAKComponent>;
using RefFrame = QORTestLightItem<QORLightListKind::RefFrame, QORIDAKComponent>;
using Geometry = QORTestLightItem<QORLightListKind::CG, QORIDAKComponent>;
using View = QORTestLightItem<QORLightListKind::View, QORIDAKView>;
using Capture = QORTestLightItem<QORLightListKind::Capture, QORIKOVCapture>;
using TTRS = QORTestTTRSItem;
template <QORLightListKind Kind>
using Mute = QORTestLightItem<Kind>;  // answers none of the list element interfaces

// A wide text handed out by the callee, freed with free().
struct QORFreeText {
  void operator()(char16_t* text) const { std::free(text); }
};
using QORHeldText = std::unique_ptr<char16_t, QORFreeText>;
// A null pointer becomes "<null>", so a failed comparison tells a getter that gave no text from
// one that gave an empty text.
std::string Utf8(const char16_t* text) { return text ? QORUnicodeString(text).ConvertToUTF8() : "<null>"; }

using Texts = std::vector<std::string>;

// How many references an object has, without changing it.
ULONG References(QORBaseUnknown* object) {
  // Release returns the count that remains, so the pair leaves the object as it was and yields its
  // count. The caller's own handle is included: an object held by one handle alone goes 1, 2, 1
  // and gives 1.
  object->AddRef();
  return object->Release();
}

// Holds the two set interfaces that most tests call. Both are queried from the set made by the
// base fixture, so a change made through one of them is visible through the other, as with the
// active view.
class QOREDAKSetLightTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    // The base fixture has to run first: the two casts below read the set that it makes.
    QORTestLightObjectsFixture::SetUp();
    kov = QORIKOVSet_var::CastTo(set);
    dak = QORIDAKSet_var::CastTo(set);
    ASSERT_TRUE(kov && dak);
  }

  QORIKOVSet_var kov;
  QORIDAKSet_var dak;
};

// The three interfaces are base classes of one extension object. A query therefore hands out a
// pointer into that extension, and comparing addresses is enough to show that no second object was
// made for an interface.
TEST_F(QOREDAKSetLightTest, OneExtensionAnswersTheThreeSetInterfacesWithOneAdapterEach) {
  auto component = QORVar<QORIDAKComponent>::CastTo(set);
  ASSERT_TRUE(component);
  auto* extension = QORSysDynamicCast<QOREDAKSetLight>(set);
  ASSERT_NE(extension, nullptr);
  // The static_cast moves the pointer to the interface's own part of the extension. The three
  // addresses may differ from one another, so each is compared with the answer to its own query.
  EXPECT_EQ(static_cast<QORIKOVSet*>(extension), kov.get());
  EXPECT_EQ(static_cast<QORIDAKSet*>(extension), dak.get());
  EXPECT_EQ(static_cast<QORIDAKComponent*>(extension), component.get());
  EXPECT_EQ(QORIKOVSet_var::CastTo(dak).get(), kov.get()) << "chained: the same adapter every time";
  EXPECT_TRUE(kov->IsEqual(set));
  // Asked through an interface, the type name is that of the set and not that of the extension
  // which answers.
  EXPECT_STREQ(dak->IsA(), "QORDAKLightSet");
}

// Annotations and frames are added alternately, so the expected order cannot come from the order
// of creation. The two kernel lists are read one after the other: a1, r1, a2, r2 comes out as r1,
// r2, a1, a2, and the two mute items, which answer no QORIDAKComponent, drop out.
TEST_F(QOREDAKSetLightTest, GetDAKsPutsTheReferenceFramesBeforeTheAnnotationsEachInItsOwnOrder) {
  auto a1 = AddItem<Annotation>("a1");
  auto r1 = AddItem<RefFrame>("r1");
  auto skipped = AddItem<Mute<QORLightListKind::DAK>>("mute annotation");
  auto a2 = AddItem<Annotation>("a2");
  auto r2 = AddItem<RefFrame>("r2");
  auto skippedFrame = AddItem<Mute<QORLightListKind::RefFrame>>("mute frame");
  for (auto get : {&QORIKOVSet::GetDAKs, &QORIKOVSet::GetAllDAKs}) {
    // The pointer has to start as null, because these getters refuse a list that is already set.
    // Adopt then takes over the reference handed out, without adding one.
    QORIDAKList* raw = nullptr;
    ASSERT_EQ((kov.get()->*get)(&raw), S_OK);
    auto list = QORIDAKList_var::Adopt(raw);
    EXPECT_EQ(QORTestNames(list.get()), (Texts{"r1", "r2", "a1", "a2"}));
  }
  QORIDAKList_var fromDak;
  ASSERT_EQ(dak->GetDAKs(fromDak.Out()), S_OK);
  EXPECT_EQ(QORTestNames(fromDak.get()), (Texts{"r1", "r2", "a1", "a2"}));
}

// A departure kept on purpose: the reference frames are read also when the set hands out no
// annotation list at all (a set that never held an annotation), so that such a set keeps its frames.
TEST_F(QOREDAKSetLightTest, GetDAKsGivesTheReferenceFramesOfASetWithoutAnnotations) {
  auto r1 = AddItem<RefFrame>("r1");
  // Starts as a non-null address that is never followed, so that finding null afterwards proves
  // the kernel set wrote it. Without this check the test could pass on a set that hands out an
  // empty annotation list, which is a different case.
  const QORLightRawList* annotations = reinterpret_cast<const QORLightRawList*>(&r1);
  ASSERT_EQ(set->GetDAKList(&annotations), S_OK);
  ASSERT_EQ(annotations, nullptr) << "the set hands out no annotation list";
  QORIDAKList_var list;
  ASSERT_EQ(kov->GetDAKs(list.Out()), S_OK);
  EXPECT_EQ(QORTestNames(list.get()), (Texts{"r1"}));
}

// Each mute item stands between two good ones, so a getter that stopped at the first item without
// the interface would lose the second good one and fail here.
TEST_F(QOREDAKSetLightTest, EachListKeepsTheItemsThatAnswerItsElementInterfaceInKernelOrder) {
  auto g1 = AddItem<Geometry>("g1");
  auto g0 = AddItem<Mute<QORLightListKind::CG>>("g-");
  auto g2 = AddItem<Geometry>("g2");
  auto v1 = AddItem<View>("v1");
  auto v0 = AddItem<Mute<QORLightListKind::View>>("v-");
  auto v2 = AddItem<View>("v2");
  auto c1 = AddItem<Capture>("c1");
  auto c0 = AddItem<Mute<QORLightListKind::Capture>>("c-");
  auto c2 = AddItem<Capture>("c2");
  auto t1 = AddItem<TTRS>("t1");
  auto t0 = AddItem<Mute<QORLightListKind::TTRS>>("t-");
  auto t2 = AddItem<TTRS>("t2");

  QORIDAKGeometryList_var geometries;
  ASSERT_EQ(kov->GetGeometries(geometries.Out()), S_OK);
  EXPECT_EQ(QORTestNames(geometries.get()), (Texts{"g1", "g2"}));
  QORIDAKViewList_var views;
  ASSERT_EQ(kov->GetViews(views.Out()), S_OK);
  EXPECT_EQ(QORTestNames(views.get()), (Texts{"v1", "v2"}));
  QORIKOVCaptureList_var captures;
  ASSERT_EQ(kov->GetCaptures(captures.Out()), S_OK);
  EXPECT_EQ(QORTestNames(captures.get()), (Texts{"c1", "c2"}));
  QORITTRSList_var ttrs;
  ASSERT_EQ(kov->GetTTRS(ttrs.Out()), S_OK);
  EXPECT_EQ(QORTestNames(ttrs.get()), (Texts{"t1", "t2"}));

  // Through QORIDAKSet: the same lists, the captures as plain objects.
  QORIDAKViewList_var dakViews;
  ASSERT_EQ(dak->GetViews(dakViews.Out()), S_OK);
  EXPECT_EQ(QORTestNames(dakViews.get()), (Texts{"v1", "v2"}));
  // QORIDAKSet has a capture list type of its own, so its GetCaptures cannot simply pass on the
  // list made for QORIKOVSet. The content and the order are the same.
  QORIDAKCaptureList_var dakCaptures;
  ASSERT_EQ(dak->GetCaptures(dakCaptures.Out()), S_OK);
  EXPECT_EQ(QORTestNames(dakCaptures.get()), (Texts{"c1", "c2"}));
}

TEST_F(QOREDAKSetLightTest, AnEmptySetGivesEmptyListsAndASetThatIsNoKernelSetToo) {
  // This object has the late type name by which the extension is found, but it is no
  // QORDAKLightSet. The list getters treat it as an empty set and answer S_OK, while the name,
  // context type and specification type getters answer a failure for such an object.
  auto lookalike = QORMake<QORTestLateTypeObject>("QORDAKLightSet");
  auto other = QORIKOVSet_var::CastTo(lookalike);
  ASSERT_TRUE(other) << "the extension answers on the late type, kernel set or not";
  for (QORIKOVSet* subject : {kov.get(), other.get()}) {
    QORIDAKList_var daks;
    EXPECT_EQ(subject->GetDAKs(daks.Out()), S_OK);
    ASSERT_TRUE(daks);
    EXPECT_EQ(daks->Count(), 0);
    QORIKOVCaptureList_var captures;
    EXPECT_EQ(subject->GetCaptures(captures.Out()), S_OK);
    ASSERT_TRUE(captures);
    EXPECT_EQ(captures->Count(), 0);
    QORITTRSList_var ttrs;
    EXPECT_EQ(subject->GetTTRS(ttrs.Out()), S_OK);
    ASSERT_TRUE(ttrs);
    EXPECT_EQ(ttrs->Count(), 0);
  }
}

// A caller's list already set is released, the pointer nulled, and the answer is E_FAIL; a null
// argument gives E_FAIL; a failed kernel read gives E_FAIL and no list.
template <class List, class Make>
void ExpectListGetterContract(const char* name, HRESULT (*get)(QORIKOVSet*, QORIDAKSet*, List**), QORIKOVSet* kov,
                              QORIDAKSet* dak, Make make, QORBaseUnknown* set, const char* kernelRead) {
  SCOPED_TRACE(name);
  EXPECT_EQ(get(kov, dak, nullptr), E_FAIL);

  QORVar<List> mine = make();
  ASSERT_TRUE(mine);
  // A second reference to the list is given away, as a caller would that passes a list it owns.
  // The count goes from 1 to 2 here and back to 1 when the getter releases what it was passed; the
  // handle above keeps the list alive so that this can be counted.
  List* passed = QORVar<List>(mine).Detach();
  EXPECT_EQ(get(kov, dak, &passed), E_FAIL);
  EXPECT_EQ(passed, nullptr);
  EXPECT_EQ(References(mine.get()), 1u) << "the caller's list was released";

  QORLightFailureSwitch* failures = QORLightFailureSwitch::Of(set);
  // The failure stays on until it is cleared. The same call succeeds further down once the switch
  // is off, which shows that the refusal came from the kernel read and not from the way the getter
  // was called.
  failures->FailOperation(kernelRead);
  List* none = nullptr;
  EXPECT_EQ(get(kov, dak, &none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  failures->ClearFailures();

  List* made = nullptr;
  EXPECT_EQ(get(kov, dak, &made), S_OK);
  EXPECT_NE(made, nullptr);
  // Takes over the reference that the getter handed out and drops it at once, so that the list
  // does not outlive the check.
  QORVar<List>::Adopt(made).reset();
}

TEST_F(QOREDAKSetLightTest, ListGettersRefuseACallersListANullArgumentAndAFailedKernelRead) {
  // With one item in both the annotation list and the frame list, a GetDAKs that ignored a failed
  // read of one of them would still have something to return. The contract wants no list at all in
  // that case, not a partial one.
  auto a = AddItem<Annotation>("a");
  auto r = AddItem<RefFrame>("r");
  auto g = AddItem<Geometry>("g");
  auto v = AddItem<View>("v");
  auto c = AddItem<Capture>("c");
  auto makeDAKList = [] {
    QORIDAKList_var list;
    EXPECT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
    return list;
  };
  auto makeViewList = [] {
    QORIDAKViewList_var list;
    EXPECT_EQ(QORCreateQORIDAKViewList(list.Out()), S_OK);
    return list;
  };
  auto makeGeometryList = [] {
    QORIDAKGeometryList_var list;
    EXPECT_EQ(QORCreateQORIDAKGeometryList(list.Out()), S_OK);
    return list;
  };
  auto makeCaptureList = [] {
    QORIKOVCaptureList_var list;
    EXPECT_EQ(QORCreateQORIKOVCaptureList(list.Out()), S_OK);
    return list;
  };
  auto makeDAKCaptureList = [] {
    QORIDAKCaptureList_var list;
    EXPECT_EQ(QORCreateQORIDAKCaptureList(list.Out()), S_OK);
    return list;
  };
  // The unary plus turns the lambda, which captures nothing, into a plain function pointer, the
  // type that the check takes. Both interfaces are passed in every time, and the lambda picks the
  // one under test.
  ExpectListGetterContract<QORIDAKList>(
      "GetDAKs", +[](QORIKOVSet* k, QORIDAKSet*, QORIDAKList** l) { return k->GetDAKs(l); }, kov, dak, makeDAKList, set,
      "GetDAKList");
  // GetDAKs reads two kernel lists, so it is checked a second time with the other read failing.
  ExpectListGetterContract<QORIDAKList>(
      "GetDAKs (reference frames)", +[](QORIKOVSet* k, QORIDAKSet*, QORIDAKList** l) { return k->GetDAKs(l); }, kov,
      dak, makeDAKList, set, "GetRefFrameList");
  ExpectListGetterContract<QORIDAKList>(
      "GetAllDAKs", +[](QORIKOVSet* k, QORIDAKSet*, QORIDAKList** l) { return k->GetAllDAKs(l); }, kov, dak,
      makeDAKList, set, "GetDAKList");
  ExpectListGetterContract<QORIDAKList>(
      "QORIDAKSet::GetDAKs", +[](QORIKOVSet*, QORIDAKSet* d, QORIDAKList** l) { return d->GetDAKs(l); }, kov, dak,
      makeDAKList, set, "GetDAKList");
  ExpectListGetterContract<QORIDAKGeometryList>(
      "GetGeometries", +[](QORIKOVSet* k, QORIDAKSet*, QORIDAKGeometryList** l) { return k->GetGeometries(l); }, kov,
      dak, makeGeometryList, set, "GetCGList");
  ExpectListGetterContract<QORIDAKViewList>(
      "GetViews", +[](QORIKOVSet* k, QORIDAKSet*, QORIDAKViewList** l) { return k->GetViews(l); }, kov, dak,
      makeViewList, set, "GetViewList");
  ExpectListGetterContract<QORIKOVCaptureList>(
      "GetCaptures", +[](QORIKOVSet* k, QORIDAKSet*, QORIKOVCaptureList** l) { return k->GetCaptures(l); }, kov, dak,
      makeCaptureList, set, "GetCaptureList");
  ExpectListGetterContract<QORIDAKCaptureList>(
      "QORIDAKSet::GetCaptures", +[](QORIKOVSet*, QORIDAKSet* d, QORIDAKCaptureList** l) { return d->GetCaptures(l); },
      kov, dak, makeDAKCaptureList, set, "GetCaptureList");
}

// GetTTRS does not follow the contract of the other list getters: a list passed in is kept and
// filled instead of released and refused. The set's own items go in front in kernel order, so a
// list holding "old" ends as t1, t2, old.
TEST_F(QOREDAKSetLightTest, GetTTRSFillsTheCallersListPuttingTheSetsTTRSInFront) {
  auto t1 = AddItem<TTRS>("t1");
  auto t2 = AddItem<TTRS>("t2");
  QORITTRSList_var list;
  ASSERT_EQ(QORCreateQORITTRSList(list.Out()), S_OK);
  auto old = QORMake<TTRS>();
  ASSERT_EQ(old->SetName(QORUnicodeString("old")), S_OK);
  ASSERT_EQ(list->Add(old.get(), 0), S_OK);

  QORITTRSList* passed = list.get();
  EXPECT_EQ(kov->GetTTRS(&passed), S_OK);
  EXPECT_EQ(passed, list.get()) << "the caller's list is filled, not replaced";
  EXPECT_EQ(QORTestNames(list.get()), (Texts{"t1", "t2", "old"}));
  // The count is still 1: the getter neither released the caller's list nor added a reference for
  // handing the same pointer back.
  EXPECT_EQ(References(list.get()), 1u);

  EXPECT_EQ(kov->GetTTRS(nullptr), E_FAIL);
  // A departure kept on purpose: a set whose TTRS cannot be read answers a failure, not S_OK, so
  // that a caller does not take it for a set without TTRS.
  QORTestFail(set, "GetTTRSList");
  EXPECT_EQ(kov->GetTTRS(&passed), E_FAIL);
  EXPECT_EQ(QORTestNames(list.get()), (Texts{"t1", "t2", "old"})) << "nothing added on a failed read";
  QORITTRSList* none = nullptr;
  EXPECT_EQ(dak->GetTTRS(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
}

// The parent standard name is read from the kernel set's plain name, and the standard name from
// its StdName. Both interfaces have to give the same text, so the table runs the same steps for
// either name through kov and dak.
TEST_F(QOREDAKSetLightTest, NamesAreTheKernelSetsNameAndStandardName) {
  ASSERT_EQ(kernelSet->SetName(QORUnicodeString("Annotation Set.1")), S_OK);
  ASSERT_EQ(kernelSet->SetStdName(QORUnicodeString("ISO")), S_OK);
  struct Case {
    const char* name;
    HRESULT (QORIKOVSet::*kovGet)(char16_t**);
    HRESULT (QORIDAKSet::*dakGet)(char16_t**);
    const char* kernelOperation;
    const char* expected;
  };
  for (const Case& c :
       {Case{"parent standard name", &QORIKOVSet::GetParentStandardName, &QORIDAKSet::GetParentStandardName, "GetName",
             "Annotation Set.1"},
        Case{"standard name", &QORIKOVSet::GetStandardName, &QORIDAKSet::GetStandardName, "GetStdName", "ISO"}}) {
    SCOPED_TRACE(c.name);
    char16_t* text = nullptr;
    ASSERT_EQ((kov.get()->*c.kovGet)(&text), S_OK);
    // The temporary owner frees the text at the end of this statement, after Utf8 has copied it.
    // From then on the pointer is stale and may only be overwritten, which the next getter call
    // does.
    EXPECT_EQ(Utf8(QORHeldText(text).get()), c.expected);
    ASSERT_EQ((dak.get()->*c.dakGet)(&text), S_OK);
    EXPECT_EQ(Utf8(QORHeldText(text).get()), c.expected);
    EXPECT_EQ((kov.get()->*c.kovGet)(nullptr), E_FAIL);

    QORTestFail(set, c.kernelOperation);
    // The pointer starts at a local variable, which must never reach free(). A getter that failed
    // without resetting it would leave its caller about to free an address that did not come from
    // the allocator.
    char16_t stale = u'x';
    text = &stale;
    // Any negative result passes here, so a kernel error code may come through as it is. For an
    // object that is no kernel set, further down, the answer is exactly E_FAIL.
    EXPECT_LT((kov.get()->*c.kovGet)(&text), 0);
    EXPECT_EQ(text, nullptr) << "no stale pointer for the caller to free";
    QORLightFailureSwitch::Of(set)->ClearFailures();

    auto lookalike = QORMake<QORTestLateTypeObject>("QORDAKLightSet");
    EXPECT_EQ((QORIKOVSet_var::CastTo(lookalike).get()->*c.kovGet)(&text), E_FAIL);
    EXPECT_EQ(text, nullptr);
  }
}

// The active view is kept by the extension and shared by both interfaces: it is set through kov
// first and replaced through dak. Setting null is refused with E_FAIL and does not clear it, so
// there is no way here to go back to having no active view.
TEST_F(QOREDAKSetLightTest, TheActiveViewIsKeptUntilAnotherViewReplacesIt) {
  auto v1 = AddItem<View>("v1");
  auto v2 = AddItem<View>("v2");
  QORIDAKView_var active;
  EXPECT_EQ(kov->GetActiveView(active.Out()), E_FAIL) << "none stored yet";
  EXPECT_FALSE(active);
  EXPECT_EQ(kov->GetActiveView(nullptr), E_FAIL);

  ASSERT_EQ(kov->SetActiveView(v1.get()), S_OK);
  EXPECT_EQ(kov->SetActiveView(nullptr), E_FAIL);
  ASSERT_EQ(kov->GetActiveView(active.Out()), S_OK);
  EXPECT_EQ(QORTestNameOf(active.get()), "v1") << "a null view keeps the previous one";

  ASSERT_EQ(dak->SetActiveView(v2.get()), S_OK);
  ASSERT_EQ(dak->GetActiveView(active.Out()), S_OK);
  EXPECT_EQ(QORTestNameOf(active.get()), "v2");
  active = nullptr;
  // While a view is active, the extension holds a reference to it. Once v2 has taken its place, v1
  // is back to two, one from the set's list and one from the handle in this test; a count of 3
  // would mean that the old view is still held.
  EXPECT_EQ(References(v1.get()), 2u) << "the replaced view was released (the set's list and ours remain)";
}

// A product that does no more than answer the QORIProduct query, with other queries going to the
// base class. The private destructor keeps it off the stack and out of a plain delete, so its life
// ends by reference counting.
class QORTestProduct final : public QORIProduct {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestProduct, QORIProduct>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

 private:
  ~QORTestProduct() override = default;
};

TEST_F(QOREDAKSetLightTest, GetProductGivesTheKernelSetsProductAsQORIProduct) {
  QORIProduct_var product;
  EXPECT_EQ(kov->GetProduct(product.Out()), E_FAIL) << "the set stands for nothing yet";
  // Having a product is not enough: it must also answer QORIProduct. Otherwise the result is the
  // same E_FAIL with no pointer as for a set that has no product.
  auto notAProduct = QORMake<QORTestLateTypeObject>("QORTestNotAProduct");
  ASSERT_EQ(kernelSet->SetProduct(notAProduct.get()), S_OK);
  EXPECT_EQ(kov->GetProduct(product.Out()), E_FAIL);
  EXPECT_FALSE(product);

  auto owner = QORMake<QORTestProduct>();
  ASSERT_EQ(kernelSet->SetProduct(owner.get()), S_OK);
  ASSERT_EQ(kov->GetProduct(product.Out()), S_OK);
  EXPECT_TRUE(product->IsEqual(owner.get()));
  ASSERT_EQ(dak->GetProduct(product.Out()), S_OK);
  EXPECT_TRUE(product->IsEqual(owner.get()));
  EXPECT_EQ(kov->GetProduct(nullptr), E_FAIL);
  QORTestFail(set, "GetProduct");
  EXPECT_EQ(kov->GetProduct(product.Out()), E_FAIL);
  EXPECT_FALSE(product);
}

TEST_F(QOREDAKSetLightTest, GetSetTypeWidensTheKernelTypeCode) {
  // The value has its top bit set within 16 bits. Widened without a sign it stays 0xFFFE, or
  // 65534; taken as a signed 16-bit number on the way it would arrive as 0xFFFFFFFE.
  ASSERT_EQ(kernelSet->SetType(0xFFFE), S_OK);
  unsigned int type = 0;
  ASSERT_EQ(kov->GetSetType(&type), S_OK);
  EXPECT_EQ(type, 0xFFFEu);
  EXPECT_EQ(kov->GetSetType(nullptr), E_FAIL);
  QORTestFail(set, "GetType");
  // On a failed read the output keeps its old value, so the 7 has to survive. The context type
  // getter differs in this: it writes 0.
  type = 7;
  EXPECT_EQ(kov->GetSetType(&type), E_FAIL);
  EXPECT_EQ(type, 7u);
}

// The result is delivered in the output although the call answers E_FAIL, so a caller has to look
// at the value and not at the return code. The limit lies between 40 and 41 characters: a UUId of
// 40 gives 8, one of 41 gives 9.
TEST_F(QOREDAKSetLightTest, GetSetKindWritesNineForALongUUIdAndAlwaysAnswersFailure) {
  struct Case {
    int uuidLength;
    unsigned int kind;
  };
  for (const Case& c : {Case{0, 8}, Case{1, 8}, Case{40, 8}, Case{41, 9}, Case{88, 9}}) {
    SCOPED_TRACE(c.uuidLength);
    ASSERT_EQ(kernelSet->SetUUId(QORUnicodeString(std::string(static_cast<std::size_t>(c.uuidLength), 'A'))), S_OK);
    // Set to 0 before the call, a value the getter does not produce in these cases, so finding 8
    // or 9 proves that it wrote the output despite the failure code.
    unsigned int kind = 0;
    EXPECT_EQ(kov->GetSetKind(&kind), E_FAIL);
    EXPECT_EQ(kind, c.kind);
  }
  EXPECT_EQ(kov->GetSetKind(nullptr), E_FAIL);
  QORTestFail(set, "GetUUId");
  unsigned int kind = 0;
  EXPECT_EQ(kov->GetSetKind(&kind), E_FAIL);
  EXPECT_EQ(kind, 8u) << "an unreadable UUId counts as a short one";
}

// A fixed answer is the extension's own only when the extension declares the operation: an
// operation left to the interface would answer whatever the host's interface answers.
template <class Ext, class Member>
constexpr bool DeclaredBy(Member) {
  // The type of a member pointer names the class that declares the member. If the extension merely
  // inherits the operation, the pointer has the interface's class in its type and the comparison
  // is false, which stops the build at the assertions below.
  return std::is_same_v<Member, HRESULT (Ext::*)()>;
}
static_assert(DeclaredBy<QOREDAKSetLight>(&QOREDAKSetLight::DAKSetOperation1) &&
              DeclaredBy<QOREDAKSetLight>(&QOREDAKSetLight::Operation2) &&
              DeclaredBy<QOREDAKSetLight>(&QOREDAKSetLight::Operation9) &&
              DeclaredBy<QOREDAKSetLight>(&QOREDAKSetLight::Operation15) &&
              DeclaredBy<QOREDAKSetLight>(&QOREDAKSetLight::Operation16) &&
              DeclaredBy<QOREDAKSetLight>(&QOREDAKSetLight::Operation19));
static_assert(DeclaredBy<QOREDAKSetLightGlobalCopy>(&QOREDAKSetLightGlobalCopy::Operation1) &&
              DeclaredBy<QOREDAKSetLightGlobalCopy>(&QOREDAKSetLightGlobalCopy::Operation2));
// GenerateId takes an argument, so it does not fit the signature without parameters that
// DeclaredBy compares against, and its type is spelled out in full instead.
static_assert(DeclaredBy<QOREKOVLightSetGenerateId>(&QOREKOVLightSetGenerateId::Operation2) &&
              DeclaredBy<QOREKOVLightSetGenerateId>(&QOREKOVLightSetGenerateId::Operation3) &&
              std::is_same_v<decltype(&QOREKOVLightSetGenerateId::GenerateId),
                             HRESULT (QOREKOVLightSetGenerateId::*)(QORBaseUnknown**)>);

// The operations that a light set does not serve, with their fixed answers.
TEST_F(QOREDAKSetLightTest, UnservedOperationsGiveTheirFixedAnswers) {
  auto copy = QORIDAKSetGlobalCopy_var::CastTo(set);
  auto generate = QORIKOVGenerateId_var::CastTo(set);
  ASSERT_TRUE(copy && generate);
  QORIKOVSet* k = kov.get();
  QORIDAKSet* d = dak.get();
  struct Case {
    const char* name;
    std::function<HRESULT()> call;
    HRESULT expected;
  };
  QORBaseUnknown* id = nullptr;
  // Most of the answers are E_NOTIMPL, but not all: QORIDAKSet operation 1 gives S_OK and
  // operation 9 gives S_QOR_DONE, so callers see those two as done. The last lambdas hold
  // references to the local handles and to id, which therefore have to live until the loop has
  // run.
  const std::vector<Case> cases = {
      {"QORIKOVSet 1", [k] { return k->Operation1(); }, E_NOTIMPL},
      {"QORIKOVSet 2", [k] { return k->Operation2(); }, E_NOTIMPL},
      {"QORIKOVSet 14", [k] { return k->Operation14(); }, E_NOTIMPL},
      {"QORIKOVSet 16 (own first)", [k] { return k->Operation16(); }, E_NOTIMPL},
      {"QORIKOVSet 18", [k] { return k->Operation18(); }, E_NOTIMPL},
      {"QORIKOVSet 19 (own third)", [k] { return k->Operation19(); }, E_NOTIMPL},
      {"QORIKOVSet 20", [k] { return k->Operation20(); }, E_NOTIMPL},
      {"QORIKOVSet 21", [k] { return k->Operation21(); }, E_NOTIMPL},
      {"QORIKOVSet 22", [k] { return k->Operation22(); }, E_NOTIMPL},
      {"QORIKOVSet 23", [k] { return k->Operation23(); }, E_NOTIMPL},
      {"QORIKOVSet 24", [k] { return k->Operation24(); }, E_NOTIMPL},
      {"QORIKOVSet 26", [k] { return k->Operation26(); }, E_NOTIMPL},
      {"QORIKOVSet 27", [k] { return k->Operation27(); }, E_NOTIMPL},
      {"QORIKOVSet 29", [k] { return k->Operation29(); }, E_NOTIMPL},
      {"QORIKOVSet 30", [k] { return k->Operation30(); }, E_NOTIMPL},
      {"QORIKOVSet 31", [k] { return k->Operation31(); }, E_NOTIMPL},
      {"QORIKOVSet 33", [k] { return k->Operation33(); }, E_NOTIMPL},
      {"QORIKOVSet 34", [k] { return k->Operation34(); }, E_NOTIMPL},
      {"QORIKOVSet 35", [k] { return k->Operation35(); }, E_NOTIMPL},
      {"QORIKOVSet 39", [k] { return k->Operation39(); }, E_NOTIMPL},
      {"QORIKOVSet 40", [k] { return k->Operation40(); }, E_NOTIMPL},
      {"QORIKOVSet 17 null flag", [k] { return k->GetLightweightSaveFlag(nullptr); }, E_FAIL},
      {"QORIDAKSet 1", [d] { return d->DAKSetOperation1(); }, S_OK},
      {"QORIDAKSet 2", [d] { return d->Operation2(); }, E_NOTIMPL},
      {"QORIDAKSet 9", [d] { return d->Operation9(); }, S_QOR_DONE},
      {"QORIDAKSet 15", [d] { return d->Operation15(); }, E_NOTIMPL},
      {"QORIDAKSetGlobalCopy 1", [&copy] { return copy->Operation1(); }, E_NOTIMPL},
      {"QORIDAKSetGlobalCopy 2", [&copy] { return copy->Operation2(); }, E_NOTIMPL},
      {"QORIKOVGenerateId GenerateId", [&generate, &id] { return generate->GenerateId(&id); }, E_NOTIMPL},
      {"QORIKOVGenerateId 2", [&generate] { return generate->Operation2(); }, E_NOTIMPL},
      {"QORIKOVGenerateId 3", [&generate] { return generate->Operation3(); }, E_NOTIMPL},
  };
  for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
  EXPECT_EQ(id, nullptr);

  // A non-zero start value shows that the getter really writes the 0, and does not just answer
  // S_OK over a flag that was already clear.
  unsigned char flag = 0xAA;
  EXPECT_EQ(kov->GetLightweightSaveFlag(&flag), S_OK);
  EXPECT_EQ(flag, 0) << "a light set is never saved again in a lightweight representation";
}

// The annotation product's set services, recording what reaches them.
class QORTestSetServices final : public QORIKOVSetServices {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestSetServices, QORIKOVSetServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT ForwardToSetServices(QORIDAKSet* set, int request, QORBaseUnknown* input, QORBaseUnknown** output) override {
    s_lastSet = set;
    s_lastRequest = request;
    s_lastInput = input;
    if (output) *output = nullptr;
    // An unusual code that is not negative, so it does not count as a failure. It reaches the
    // caller as 7 only if the extension passes the component's answer on without mapping it to
    // S_OK or E_FAIL.
    return static_cast<HRESULT>(0x00000007);
  }
  // The records are static because the component is made by a registered factory, and the test
  // never gets a handle to the instance. The set is held with a reference; the input is a bare
  // pointer, kept for comparison.
  static inline QORIDAKSet_var s_lastSet;
  static inline int s_lastRequest = 0;
  static inline QORBaseUnknown* s_lastInput = nullptr;

 private:
  ~QORTestSetServices() override = default;
};

TEST_F(QOREDAKSetLightTest, ForwardToSetServicesHandsTheSetAndTheArgumentsToComponentTwelve) {
  QORBaseUnknown* output = nullptr;
  EXPECT_EQ(kov->ForwardToSetServices(3, nullptr, &output), E_FAIL) << "no set services component";

  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVSetServicesComponent,
                               [] { return QORMake<QORTestSetServices>(); });
  auto input = QORMake<QORTestLateTypeObject>("QORTestInput");
  EXPECT_EQ(kov->ForwardToSetServices(42, input.get(), &output), 7) << "the component's answer, unchanged";
  // The factory is replaced by null straight after the call and before the checks, because a
  // failing ASSERT leaves the test early and would otherwise leave this component registered for
  // the tests that follow.
  QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVSetServicesComponent, nullptr);
  ASSERT_TRUE(QORTestSetServices::s_lastSet);
  EXPECT_TRUE(QORTestSetServices::s_lastSet->IsEqual(set));
  EXPECT_EQ(QORTestSetServices::s_lastSet.get(), dak.get()) << "the set goes as QORIDAKSet";
  EXPECT_EQ(QORTestSetServices::s_lastRequest, 42);
  EXPECT_EQ(QORTestSetServices::s_lastInput, input.get());
  // The static handle would otherwise keep the set alive beyond the end of this test.
  QORTestSetServices::s_lastSet = nullptr;
}

// Success is S_QOR_DONE here and not S_OK, so code that compares with S_OK would take a good
// answer for something else. On failure the output is left alone and the reason goes to the log:
// one text for a null argument, another for a kernel read that did not work.
TEST_F(QOREDAKSetLightTest, GetSpecificationTypeAnswersTheSuccessCodeOfSetsWithTheKernelValue) {
  ASSERT_EQ(kernelSet->SetSpecificationType(3), S_OK);
  int type = 0;
  EXPECT_EQ(dak->GetSpecificationType(&type), S_QOR_DONE);
  EXPECT_EQ(type, 3);

  QORTestLogCapture log;
  EXPECT_EQ(dak->GetSpecificationType(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  // Cleared between the steps, because the next two failures report the same text and an earlier
  // report would satisfy the later check.
  log.Clear();
  QORTestFail(set, "GetSpecificationType");
  type = 11;
  EXPECT_EQ(dak->GetSpecificationType(&type), E_UNEXPECTED);
  EXPECT_EQ(type, 11);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  log.Clear();
  auto lookalike = QORMake<QORTestLateTypeObject>("QORDAKLightSet");
  EXPECT_EQ(QORIDAKSet_var::CastTo(lookalike)->GetSpecificationType(&type), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST_F(QOREDAKSetLightTest, ContextTypeGoesToTheKernelAndReadsZeroWhenTheKernelFails) {
  ASSERT_EQ(kov->SetContextType(5), S_OK);
  unsigned int type = 0;
  ASSERT_EQ(kov->GetContextType(&type), S_OK);
  EXPECT_EQ(type, 5u);
  EXPECT_EQ(kov->GetContextType(nullptr), E_FAIL);

  QORTestFail(set, "GetContextType");
  // A failed kernel read turns 77 into 0 while the answer stays S_OK, so a 0 from this getter may
  // mean that the value could not be read. Only an object that is no kernel set gives E_FAIL.
  type = 77;
  EXPECT_EQ(kov->GetContextType(&type), S_OK) << "the answer stays success";
  EXPECT_EQ(type, 0u) << "and the value read after it is defined";
  // A departure kept on purpose: a value the kernel refused answers a failure, not S_OK.
  QORTestFail(set, "SetContextType");
  EXPECT_EQ(kov->SetContextType(6), E_FAIL) << "a value the kernel refused is not reported as stored";

  auto lookalike = QORMake<QORTestLateTypeObject>("QORDAKLightSet");
  auto other = QORIKOVSet_var::CastTo(lookalike);
  type = 77;
  EXPECT_EQ(other->GetContextType(&type), E_FAIL);
  EXPECT_EQ(other->SetContextType(1), E_FAIL);
}

class QOREDAKSetLightReferenceStandardsTest : public QOREDAKSetLightTest {
 protected:
  // Made as the annotation framework makes one: code, year, title.
  QORVar<QORDAKAnnotSetReferenceStd> Standard(const char* code, const char* year, const char* title) {
    return QORMake<QORDAKAnnotSetReferenceStd>(QORUnicodeString(code), QORUnicodeString(year), QORUnicodeString(title));
  }
  static Texts Utf8Texts(const QORListValQORUnicodeString& list) {
    Texts texts;
    for (const auto& text : list) texts.push_back(text.ConvertToUTF8());
    return texts;
  }
  QORTestLogCapture log;
};

TEST_F(QOREDAKSetLightReferenceStandardsTest, EachStandardGivesItsThreeTextsInOrderAfterTheCallersOwn) {
  auto iso = Standard("ISO 1101", "2017", "Geometrical product specifications");
  auto asme = Standard("ASME Y14.5", "2018", "Dimensioning and tolerancing");
  ASSERT_EQ(kernelSet->SetReferenceStandards({QORBaseUnknown_var(iso.get()), QORBaseUnknown_var(asme.get())}), S_OK);
  // The result is one flat list in groups of three, added behind what the caller already has: 3
  // texts plus 2 standards of 3 each make 9. Starting with a full group keeps the total a multiple
  // of three, which the getter checks.
  QORListValQORUnicodeString texts{QORUnicodeString("c"), QORUnicodeString("y"), QORUnicodeString("t")};
  ASSERT_EQ(kov->GetReferenceStandards(texts), S_OK);
  // Each standard's texts in its own order: code, year, title.
  EXPECT_EQ(Utf8Texts(texts), (Texts{"c", "y", "t", "ISO 1101", "2017", "Geometrical product specifications",
                                     "ASME Y14.5", "2018", "Dimensioning and tolerancing"}));
  EXPECT_TRUE(log.Reports().empty());
}

// The items are a stranger, a null, a standard whose read fails, and a good one. The first three
// add nothing, not even part of a group, so the list stays in threes and the answer is still S_OK;
// the log alone tells that something was left out.
TEST_F(QOREDAKSetLightReferenceStandardsTest, ItemsThatGiveNoStandardAreSkippedAndReported) {
  auto iso = Standard("ISO 1101", "2017", "Title");
  auto failing = Standard("X", "1999", "Lost");
  failing->FailGetStandard(true);
  auto stranger = QORMake<QORTestLateTypeObject>("QORTestNotAStandard");
  ASSERT_EQ(kernelSet->SetReferenceStandards({QORBaseUnknown_var(stranger.get()), QORBaseUnknown_var(),
                                              QORBaseUnknown_var(failing.get()), QORBaseUnknown_var(iso.get())}),
            S_OK);
  QORListValQORUnicodeString texts;
  ASSERT_EQ(kov->GetReferenceStandards(texts), S_OK);
  EXPECT_EQ(Utf8Texts(texts), (Texts{"ISO 1101", "2017", "Title"}));
  const auto reports = log.Reports();
  ASSERT_EQ(reports.size(), 3u);
  // Reports come in item order. The stranger and the null both end in a missing interface pointer
  // and give the same text, while the third item does have the interface and is reported for its
  // failed call.
  EXPECT_NE(reports[0].find("ON POINTER "), std::string::npos);
  EXPECT_NE(reports[1].find("ON POINTER "), std::string::npos);
  EXPECT_NE(reports[2].find("BOOL IS FALSE"), std::string::npos);
}

TEST_F(QOREDAKSetLightReferenceStandardsTest, AListNotInThreesAKernelFailureAndANonKernelSetAreUnexpected) {
  auto iso = Standard("ISO 1101", "2017", "Title");
  ASSERT_EQ(kernelSet->SetReferenceStandards({QORBaseUnknown_var(iso.get())}), S_OK);
  QORListValQORUnicodeString texts{QORUnicodeString("stray")};
  EXPECT_EQ(kov->GetReferenceStandards(texts), E_UNEXPECTED);
  // The texts are appended before the total is checked: 1 stray text and 3 from the standard make
  // 4, which is no multiple of three. The caller gets E_UNEXPECTED together with the longer list.
  EXPECT_EQ(texts.Size(), 4);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  log.Clear();

  QORTestFail(set, "GetReferenceStandards");
  QORListValQORUnicodeString none;
  EXPECT_EQ(kov->GetReferenceStandards(none), E_UNEXPECTED);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  log.Clear();

  auto lookalike = QORMake<QORTestLateTypeObject>("QORDAKLightSet");
  EXPECT_EQ(QORIKOVSet_var::CastTo(lookalike)->GetReferenceStandards(none), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("NULL handler"));
}

// A light set of a late type of its own, whose specification object is what the test makes it.
class QORTestSpecifiedLightSet final : public QORDAKLightSet {
 public:
  static QORMetaClass* LateType() {
    // The function-local static registers the type once, on the first call. Naming
    // QORDAKLightSet's meta object as the base is what lets the light set's extensions be found
    // for this type too.
    static QORMetaClass* meta =
        fct_RetrieveMetaObject("QORTestSpecifiedLightSet", QORTypeOfClass::Component, QORDAKLightSet::MetaObject(),
                               "QORTestSpecifiedLightSet", "QORTests", sizeof(QORTestSpecifiedLightSet));
    return meta;
  }
  QORMetaClass* GetMetaObject() const override { return LateType(); }
  // Read by QORETestSpecObject as the container of the set's specification object; a test changes
  // it to steer GetPart.
  QORBaseUnknown_var container;

 private:
  ~QORTestSpecifiedLightSet() override = default;
};

class QORTestContainer final : public QORIPrtContainer {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestContainer, QORIPrtContainer>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORBaseUnknown_var GetPart() override { return part; }
  QORBaseUnknown_var GetGeometricContainer() override { return nullptr; }
  QORBaseUnknown_var part;

 private:
  ~QORTestContainer() override = default;
};

class QORTestPart final : public QORIPrtPart {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTestPart, QORIPrtPart>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  QORBaseUnknown_var GetProduct() override { return nullptr; }

 private:
  ~QORTestPart() override = default;
};

// Gives the test's own light set a specification object. GetFeatContainer goes from the extension
// back to the object it extends and returns the container stored there; the other members give
// fixed answers.
class QORETestSpecObject : public QORExtension, public QORISpecObject {
  QOR_DECLARE_EXTENSION(QORETestSpecObject)
 public:
  using QORExtension::QORExtension;
  QORBaseUnknown_var GetFeatContainer() override {
    auto* owner = dynamic_cast<QORTestSpecifiedLightSet*>(GetExtendedObject());
    return owner ? owner->container : nullptr;
  }
  QORBaseUnknown_var GetObjectBehind() override { return nullptr; }
  QORBaseUnknown_var GetFatherSpec() override { return nullptr; }
  bool GetStatusFlag(void*) override { return true; }
};
// The extension is bound to the test's late type and not to QORDAKLightSet, so a plain light set
// still has no specification object. The test of that case further down depends on this.
QOR_IMPLEMENT_EXTENSION(QORETestSpecObject, QORTypeOfClass::CodeExtension, "QORTestSpecifiedLightSet")
QOR_TIE(QORISpecObject, QORETestSpecObject)

TEST(QOREDAKSetLightPartTest, GetPartFollowsTheSpecificationContainerToItsPart) {
  QORTestSpecifiedLightSet::LateType();
  auto specified = QORMake<QORTestSpecifiedLightSet>();
  auto kov = QORIKOVSet_var::CastTo(specified.get());
  ASSERT_TRUE(kov) << "the light set's extensions answer on a late type derived from it";
  QORTestLogCapture log;

  // No container: the answer 1, and no part.
  auto* sentinel = reinterpret_cast<QORIPrtPart*>(alignof(QORIPrtPart));
  // A non-null address that is never followed. GetPart has to overwrite it with null without
  // releasing it, unlike the list getters, which release a list that they find in the output.
  QORIPrtPart* part = sentinel;
  // S_FALSE is not negative, so a check for failure alone lets it through. A caller also has to
  // test the pointer, which is null here.
  EXPECT_EQ(kov->GetPart(&part), S_FALSE);
  EXPECT_EQ(part, nullptr);
  EXPECT_TRUE(log.Reports().empty());

  // A container without a part.
  auto container = QORMake<QORTestContainer>();
  specified->container = container.get();
  part = sentinel;
  // A missing container is a normal case without a report, but a container that gives no part is
  // an error: E_UNEXPECTED and an entry in the log.
  EXPECT_EQ(kov->GetPart(&part), E_UNEXPECTED);
  EXPECT_EQ(part, nullptr);
  EXPECT_TRUE(log.Reported("NULL handler"));
  log.Clear();

  auto prtPart = QORMake<QORTestPart>();
  container->part = prtPart.get();
  ASSERT_EQ(kov->GetPart(&part), S_OK);
  // GetPart hands out a reference that the caller owns, so it is adopted here and not counted a
  // second time.
  auto held = QORIPrtPart_var::Adopt(part);
  EXPECT_EQ(held.get(), prtPart.get());
  EXPECT_EQ(kov->GetPart(nullptr), E_FAIL);
  container->part = nullptr;  // no cycle left behind
  specified->container = nullptr;
}

// Here the chain breaks one step earlier than in the test above: the set has no specification
// object at all. That is answered with E_UNEXPECTED and a report, where a specification object
// without a container gives S_FALSE.
TEST_F(QOREDAKSetLightTest, GetPartOfAPlainLightSetReportsTheMissingSpecificationObject) {
  QORTestLogCapture log;
  QORIPrtPart* part = nullptr;
  EXPECT_EQ(kov->GetPart(&part), E_UNEXPECTED);
  EXPECT_EQ(part, nullptr);
  EXPECT_TRUE(log.Reported("ON POINTER "));
}

// The list and the flag are separate state. Storing a list that is not empty sets the flag, and
// nothing done here clears it again, so a flag of 1 says that specifications were stored at some
// time and not that the list has items now.
TEST_F(QOREDAKSetLightTest, DefaultSpecificationsAreKeptAndTheFlagNeverFallsBack) {
  auto specifications = QORIDAKLightDefaultSpecifications_var::CastTo(set);
  ASSERT_TRUE(specifications);
  EXPECT_EQ(QORIDAKLightDefaultSpecifications_var::CastTo(set).get(), specifications.get()) << "chained";
  EXPECT_EQ(specifications->HasDefaultSpecifications(), 0);
  QORListValQORBaseUnknown_var read{QORBaseUnknown_var(QORMake<QORTestLateTypeObject>("QORTestStale").get())};
  EXPECT_EQ(specifications->GetDefaultSpecifications(read), S_OK);
  EXPECT_TRUE(read.IsEmpty()) << "the caller's list is replaced by the stored one";

  QORListValQORBaseUnknown_var empty;
  EXPECT_EQ(specifications->SetDefaultSpecifications(empty), S_OK);
  EXPECT_EQ(specifications->HasDefaultSpecifications(), 0) << "an empty list sets no flag";

  auto size = QORMake<QORTestLateTypeObject>("QORTestSpecification");
  auto form = QORMake<QORTestLateTypeObject>("QORTestSpecification");
  QORListValQORBaseUnknown_var two{QORBaseUnknown_var(size.get()), QORBaseUnknown_var(form.get())};
  EXPECT_EQ(specifications->SetDefaultSpecifications(two), S_OK);
  // The caller's list is emptied after the call, so the two items read back below can only come
  // from the extension's own copy.
  two.RemoveAll();
  EXPECT_EQ(specifications->HasDefaultSpecifications(), 1);
  ASSERT_EQ(specifications->GetDefaultSpecifications(read), S_OK);
  ASSERT_EQ(read.Size(), 2) << "a copy was kept, not the caller's list";
  // These lists count from 1, so the first item is read[1] and the last is read[Size()].
  EXPECT_EQ(read[1].get(), size.get());
  EXPECT_EQ(read[2].get(), form.get());

  // Storing an empty list does replace the two items, as the read below shows, but it leaves the
  // flag at 1.
  EXPECT_EQ(specifications->SetDefaultSpecifications(empty), S_OK);
  EXPECT_EQ(specifications->HasDefaultSpecifications(), 1);
  ASSERT_EQ(specifications->GetDefaultSpecifications(read), S_OK);
  EXPECT_TRUE(read.IsEmpty());
}

// The interface is also answered for the late type QORDAKResultSet. Two objects of that type are
// used to show that the state belongs to the single object and not to the type: after storing on
// the first, the second still answers 0.
TEST(QOREDAKLightDefaultSpecificationsTest, AResultSetKeepsItsOwnDefaultSpecifications) {
  auto resultSet = QORMake<QORTestLateTypeObject>("QORDAKResultSet");
  auto other = QORMake<QORTestLateTypeObject>("QORDAKResultSet");
  auto specifications = QORIDAKLightDefaultSpecifications_var::CastTo(resultSet.get());
  ASSERT_TRUE(specifications);
  auto item = QORMake<QORTestLateTypeObject>("QORTestSpecification");
  QORListValQORBaseUnknown_var one{QORBaseUnknown_var(item.get())};
  EXPECT_EQ(specifications->SetDefaultSpecifications(one), S_OK);
  EXPECT_EQ(specifications->HasDefaultSpecifications(), 1);
  EXPECT_EQ(QORIDAKLightDefaultSpecifications_var::CastTo(other.get())->HasDefaultSpecifications(), 0);
}

}  // namespace
