// The gathering of a generation: what lands in each collection and representation list, aligned;
// the bags of associated visualisation and the view sketches, present while the generation lasts
// and gone after; the model's own representations never ended; the helpers of the walk.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKViewServices.h"
#include "drafting/QOR2DAnnotationRep.h"
#include "drafting/QORDrwClassifyGraphicPrimitive.h"
#include "drafting/QORDrwComplexTextRep.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORDAKLightCapture.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORIDAKLightView.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QOR2DPolygonGP.h"

namespace {
using Access = QORDAKLightServicesTestAccess;

QORBaseUnknown* Base(QORFullAnnotation* annotation) { return static_cast<QORIDAKComponent*>(annotation); }

// What a representation drawn inside a bag carries while the generation lasts. The bag takes over
// the attributes that the representation had before.
constexpr QORGraphicAttributeSet kDefault{0xFD040400u, 0x000000FFu};

// Runs one gathering over the test model and undoes it. Ten lists run alongside the collections:
// 1, 2 and 6 follow the annotations, 3 to 5 the views, 7, 8 and 10 the captures, and 9 the
// constructed geometries. An index in a list is the index of its object in the collection.
class QORGathering : public testing::Test {
 protected:
  void SetUp() override {
    // Ownership stays in owned while lists holds the bare pointers to pass on. A test can then set
    // an entry of lists to null without losing the list.
    for (std::size_t k = 0; k < owned.size(); ++k) lists[k] = (owned[k] = std::make_unique<QORRepList>()).get();
  }
  // Some tests have already called End themselves, so End must bear a second run on emptied
  // collections and lists.
  void TearDown() override { End(); }

  HRESULT Gather(QORIDAKList* sets) {
    return Access::GrabListOfHBQReps(services, sets, lists, annotations, views, ttrs, frames, captures, geometries);
  }
  // What the driver does once the document is written.
  void End() {
    // The gathering holds one reference for each place in a collection. RemoveAll follows the
    // release so that a second End cannot give the same references back again.
    for (QORRawCollPV* collection : {&annotations, &views, &ttrs, &frames, &captures, &geometries}) {
      Access::ReleaseList(*collection);
      collection->RemoveAll();
    }
    // Lists 4, 9 and 10 are left out on purpose. List 4 holds the same pointers as list 5, so
    // ending both would end the sections twice; 9 and 10 hold the model's own representations,
    // which must survive.
    for (int k : {1, 2, 3, 5, 6, 7, 8}) Access::EndGatheredList(services, List(k));
    for (int k : {4, 9, 10}) List(k).clear();
    // Puts back the attributes and view bags that the gathering changed. The gathered bags are
    // ended by now, which is possible because they do not own the model's representations drawn in
    // them.
    Access::RestoreGatheredModel(services);
  }
  // List number k (1 to 10), as the gathering numbers them.
  QORRepList& List(int k) { return *lists[static_cast<std::size_t>(k - 1)]; }
  // A copy of the pointers, so it keeps its size when the list is cleared later. It does not keep
  // the representations alive.
  std::vector<QORRep*> Entries(int k) { return {List(k).begin(), List(k).end()}; }

  // The names of a collection's objects.
  std::vector<std::string> Names(const QORRawCollPV& collection) {
    // Labels for the model's objects. Each is cast through one of its interfaces, whose address
    // may differ from the one in a collection.
    const std::pair<const char*, QORBaseUnknown*> known[] = {
        {"tolerance", Base(model.tolerance)},
        {"bare", Base(model.bare)},
        {"framed", Base(model.framed)},
        {"text", Base(model.text)},
        {"frame", Base(model.frame)},
        {"datum33", Base(model.datum33)},
        {"second", Base(model.second)},
        {"view1", static_cast<QORIDAKView*>(model.view1.get())},
        {"view2", static_cast<QORIDAKView*>(model.view2.get())},
        {"capture1", static_cast<QORIKOVCapture*>(model.capture1.get())},
        {"capture2", static_cast<QORIKOVCapture*>(model.capture2.get())},
        {"ttrs1", model.ttrs1.get()},
        {"ttrs2", model.ttrs2.get()},
        {"geometry1", static_cast<QORIKOVGeometry*>(model.geometry1.get())},
        {"geometry2", static_cast<QORIKOVGeometry*>(model.geometry2.get())},
    };
    std::vector<std::string> names;
    for (void* item : collection) {
      // Stays "?" for a null entry and for an object outside the table, so an unexpected entry
      // shows up in the comparison instead of being dropped.
      std::string name = "?";
      for (const auto& [label, object] : known)
        if (item && static_cast<QORBaseUnknown*>(item)->IsEqual(object)) name = label;
      names.push_back(name);
    }
    return names;
  }

  // Declared first and so destroyed last: the services, the lists and the collections hold
  // addresses of the model's objects.
  QORTestGenerationModel model;
  // Remembers what the gathering changed in the model, so the same object has to serve both Gather
  // and End.
  QORDAKLightServices services;
  std::array<std::unique_ptr<QORRepList>, 10> owned;
  QORRepList* lists[10] = {};
  QORRawCollPV annotations, views, ttrs, frames, captures, geometries;
};

using Strings = std::vector<std::string>;

TEST_F(QORGathering, EachKindIsCollectedInOrderWithItsListsAligned) {
  QORIDAKList_var sets = model.BothSets();
  ASSERT_EQ(Gather(sets), S_OK);
  // The text drawn in framed's bag is not gathered on its own; the reference frame and the type-33
  // datum go to the reference frames only.
  EXPECT_EQ(Names(annotations), (Strings{"tolerance", "bare", "framed", "second"}));
  EXPECT_EQ(Names(frames), (Strings{"frame", "datum33"}));
  EXPECT_EQ(Names(views), (Strings{"view1", "view2"}));
  EXPECT_EQ(Names(ttrs), (Strings{"ttrs1", "ttrs2"}));
  EXPECT_EQ(Names(captures), (Strings{"capture1", "capture2"}));
  EXPECT_EQ(Names(geometries), (Strings{"geometry1", "geometry2"}));

  // Annotations: an annotation without representation keeps its place with null entries.
  const auto reps3D = Entries(1);
  ASSERT_EQ(reps3D.size(), 4u);
  EXPECT_EQ(reps3D[0], model.tolerance->GetRepresentation());
  // The null is what keeps the list aligned. Without it, framed's bag would move to index 1 and be
  // taken for bare's.
  EXPECT_EQ(reps3D[1], nullptr);
  // framed has associated visualisation, so its entry is a new bag, while its neighbours are the
  // model's own representations.
  ASSERT_NE(reps3D[2], nullptr);
  EXPECT_STREQ(reps3D[2]->IsA(), "QOR3DBagRep");
  EXPECT_EQ(reps3D[2]->GetIdentificator(), nullptr);
  EXPECT_EQ(reps3D[3], model.second->GetRepresentation());
  const auto redrawn = Entries(2);
  ASSERT_EQ(redrawn.size(), 4u);
  EXPECT_NE(redrawn[0], nullptr);
  EXPECT_EQ(redrawn[1], nullptr);
  EXPECT_NE(redrawn[2], nullptr);
  EXPECT_NE(redrawn[3], nullptr);
  const auto sketches = Entries(6);
  ASSERT_EQ(sketches.size(), 4u);
  // Compared by description, not by address: the gathered sketch has to look like the expected
  // bag, not be the same object.
  EXPECT_EQ(QORTestDescribeRep(sketches[0]), QORTestDescribeRep(QORTestTwoDBag(u"T1").get()));
  // Unlike lists 1 and 2, this list has an empty 2D bag where an annotation has nothing to give,
  // including for bare.
  for (int k : {1, 2, 3}) EXPECT_EQ(QORTestDescribeRep(sketches[static_cast<std::size_t>(k)]), "QOR2DBagRep(0,0[])");

  // Views: the second has no representation, so an empty 2D bag, and no section, so an empty 3D bag
  // in lists 4 and 5.
  const auto viewReps = Entries(3);
  ASSERT_EQ(viewReps.size(), 2u);
  EXPECT_EQ(viewReps[0], model.view1->GetRepresentation());
  EXPECT_EQ(QORTestDescribeRep(viewReps[1]), "QOR2DBagRep(0,0[])");
  const auto sections = Entries(4);
  ASSERT_EQ(sections.size(), 2u);
  // The attribute word marks the section's representation, so the same value in list 7 shows that
  // the capture took this view's section.
  EXPECT_EQ(sections[0]->GetGraphicAttributeSet().word1, 0x600u);
  EXPECT_EQ(QORTestDescribeRep(sections[1]), "QOR3DBagRep(0,0[])");
  // The two lists share their pointers. That is why End ends list 5 and just clears list 4.
  EXPECT_EQ(Entries(5), sections);

  // Captures: the first clips (its view's section), the second does not (an empty 3D bag); the
  // second has no representation.
  const auto captureSections = Entries(7);
  ASSERT_EQ(captureSections.size(), 2u);
  EXPECT_EQ(captureSections[0]->GetGraphicAttributeSet().word1, 0x600u);
  EXPECT_EQ(QORTestDescribeRep(captureSections[1]), "QOR3DBagRep(0,0[])");
  // The model's own pointer and a null: this list has no empty bag in place of a missing
  // representation.
  EXPECT_EQ(Entries(10), (std::vector<QORRep*>{model.capture1->GetRepresentation(), nullptr}));
  const auto captureRedrawn = Entries(8);
  ASSERT_EQ(captureRedrawn.size(), 2u);
  EXPECT_NE(captureRedrawn[0], nullptr);
  EXPECT_EQ(captureRedrawn[1], nullptr);

  // Constructed geometries: the second has no representation.
  EXPECT_EQ(Entries(9), (std::vector<QORRep*>{model.geometry1->GetRepresentation(), nullptr}));

  // One reference per place in a collection.
  EXPECT_EQ(QORTestRefCount(Base(model.tolerance)), 3);  // the set's two, the collection's
  // Called here rather than left to TearDown, so that the count after it can be compared with the
  // one before.
  End();
  EXPECT_EQ(QORTestRefCount(Base(model.tolerance)), 2);
}

TEST_F(QORGathering, BagsAndSketchesChangeTheModelOnlyWhileTheGenerationLasts) {
  QORIDAKList_var sets = model.BothSets();
  // A text of the model's state taken before the gathering, to be compared once everything has
  // been put back.
  const std::string before = model.Describe();
  // Copied by value now, because the gathering overwrites them in the representation itself.
  const QORGraphicAttributeSet framedAttributes = model.framed->GetRepresentation()->GetGraphicAttributeSet();
  const QORGraphicAttributeSet textAttributes = model.text->GetRepresentation()->GetGraphicAttributeSet();
  auto* viewBag = dynamic_cast<QORBagRep*>(model.view1->GetRepresentation());
  ASSERT_NE(viewBag, nullptr);
  const int viewChildren = viewBag->GetChildCount();
  QORVisManager* manager = QORVisManager::GetVisManager();
  ASSERT_NE(manager, nullptr);

  ASSERT_EQ(Gather(sets), S_OK);
  // framed's bag: its own representation, then the text's, both the model's and not owned, with
  // the default attributes; the bag takes framed's attributes.
  auto* bag = dynamic_cast<QORBagRep*>(Entries(1)[2]);
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->GetChildCount(), 2);
  EXPECT_EQ(bag->GetChild(0), model.framed->GetRepresentation());
  EXPECT_EQ(bag->GetChild(1), model.text->GetRepresentation());
  // If the bag owned its children, ending it would destroy representations that still belong to
  // the model.
  EXPECT_FALSE(bag->IsChildOwned(0));
  EXPECT_FALSE(bag->IsChildOwned(1));
  // The children were reset to the default, so the former look of framed survives through the
  // attributes of the bag around them.
  EXPECT_EQ(bag->GetGraphicAttributeSet(), framedAttributes);
  EXPECT_EQ(model.framed->GetRepresentation()->GetGraphicAttributeSet(), kDefault);
  EXPECT_EQ(model.text->GetRepresentation()->GetGraphicAttributeSet(), kDefault);
  // view1's bag holds its sketch, attached to the services object's viewpoint.
  ASSERT_EQ(viewBag->GetChildCount(), viewChildren + 1);
  // The sketch is appended, so its index is the former child count and the view's own children
  // keep theirs.
  EXPECT_EQ(viewBag->GetChild(viewChildren), model.sketch->GetRepresentation());
  EXPECT_TRUE(manager->IsAttached(Access::Viewpoint(services), static_cast<QORI3DSideCompVisu*>(model.sketch.get())));
  // The sets were switched into generation mode and back.
  EXPECT_EQ(model.set1->GetGenerationModeChanges(), (std::vector<int>{1, 0}));
  EXPECT_EQ(model.set2->GetGenerationModeChanges(), (std::vector<int>{1, 0}));

  End();
  EXPECT_EQ(model.framed->GetRepresentation()->GetGraphicAttributeSet(), framedAttributes);
  EXPECT_EQ(model.text->GetRepresentation()->GetGraphicAttributeSet(), textAttributes);
  EXPECT_EQ(viewBag->GetChildCount(), viewChildren);
  // Detaching matters as much as removing the child: a sketch left attached would stay tied to the
  // viewpoint of the services object.
  EXPECT_EQ(manager->GetAttachedCount(Access::Viewpoint(services)), 0);
  EXPECT_EQ(model.Describe(), before);
}

// Annotations add their TTRS without looking for one already there, while a TTRS met through two
// geometries is added once. Positions in the collection depend on this difference.
TEST_F(QORGathering, ATTRSOfTwoAnnotationsIsHeldTwiceOneOfTwoGeometriesOnce) {
  QORFullAnnotation* another = model.set1->CreateAnnotation({IID_QORISpecAttrAccess});
  another->SetRepresentation(QORTestBagRep(u"N", 0xB00u));
  another->SetObjectAttribute("CtrlRefElem", model.ttrs1);
  auto shared = QORMake<QORFullTTRS>();
  // The two geometries refer to it in different ways, as TRep and as TTRS, and it still counts as
  // one.
  model.geometry1->AddTRep(shared);
  model.geometry2->AddTTRS(shared);
  QORIDAKList_var sets = model.BothSets();
  ASSERT_EQ(Gather(sets), S_OK);
  ASSERT_EQ(ttrs.Size(), 4);
  // The second "ttrs1" comes from the annotation added above. The "?" is the shared TTRS, which is
  // not in the table of known objects; it is checked by identity on the next line, where 4 is a
  // position counted from 1.
  EXPECT_EQ(Names(ttrs), (Strings{"ttrs1", "ttrs1", "ttrs2", "?"}));
  EXPECT_TRUE(static_cast<QORBaseUnknown*>(ttrs[4])->IsEqual(shared));
}

TEST_F(QORGathering, SecondaryTTRSComeInTheOrderOfTheirNames) {
  // The strings are the attribute names themselves, so their spelling counts, and their order here
  // is the order expected in the result.
  const char* names[] = {"CtrlRefElem",   "NonUniformMMBoundry",    "NonUniformLMBoundry",
                         "DirectionTTRS", "PerpendicularDirection", "MovableDirection",
                         "AxisSystem",    "ContactingFeatureTTRS"};
  std::vector<QORFullTTRS_var> made;
  QORFullAnnotation* annotation = model.set2->CreateAnnotation({IID_QORISpecAttrAccess});
  // Set last to first: the order is that of the names, not of the attributes.
  for (int k = 7; k >= 0; --k) {
    // Inserting at the front keeps made[k] the object of names[k] although k runs down: after 7
    // and 6 the vector holds the objects of names 6 and 7.
    made.insert(made.begin(), QORMake<QORFullTTRS>());
    annotation->SetObjectAttribute(names[k], made.front());
  }
  annotation->SetObjectAttribute("AxisSystem", nullptr);  // unvalued: left out
  auto* dak = static_cast<QORIDAK*>(annotation);
  QORITTRSList_var list;
  ASSERT_EQ(Access::CasSecondaryTTRS(dak, list.Out()), S_OK);
  ASSERT_EQ(list->Count(), 7);
  // k runs over the names and i over the list, which has no entry for name 6. From there on they
  // part: name 7 is found at position 6.
  for (int k = 0, i = 0; k < 8; ++k) {
    if (k == 6) continue;
    QORITTRS_var item;
    ASSERT_EQ(list->Item(i++, item.Out()), S_OK);
    EXPECT_TRUE(item->IsEqual(made[static_cast<std::size_t>(k)])) << names[k];
  }
  QORRawCollPV collection;
  // The overload that fills a raw collection takes a reference for each entry, which the
  // ReleaseList below gives back.
  EXPECT_EQ(Access::CasSecondaryTTRS(dak, collection), S_OK);
  EXPECT_EQ(collection.Size(), 7);
  Access::ReleaseList(collection);
  EXPECT_EQ(Access::CasSecondaryTTRS(nullptr, list.Out()), E_INVALIDARG);
  // A bare nullptr would not say which of the two overloads is meant, so the type is spelled out.
  EXPECT_EQ(Access::CasSecondaryTTRS(dak, static_cast<QORITTRSList**>(nullptr)), E_INVALIDARG);
  EXPECT_EQ(Access::CasSecondaryTTRS(nullptr, collection), E_INVALIDARG);

  QORITTRS_var found;
  EXPECT_EQ(Access::GetSecondaryTTRSFromDAK(dak, u"CtrlRefElem", found.Out()), S_OK);
  // An attribute that exists without a value is answered like one that does not exist, as the next
  // line shows.
  EXPECT_EQ(Access::GetSecondaryTTRSFromDAK(dak, u"AxisSystem", found.Out()), E_FAIL);
  EXPECT_EQ(Access::GetSecondaryTTRSFromDAK(dak, u"NoSuchName", found.Out()), E_FAIL);
  // An attribute that points to an object that is no TTRS: the query's answer.
  annotation->SetObjectAttribute("DirectionTTRS", static_cast<QORIDAKView*>(model.view2.get()));
  EXPECT_EQ(Access::GetSecondaryTTRSFromDAK(dak, u"DirectionTTRS", found.Out()), E_NOINTERFACE);
  // The object was found but refused the interface, and the out pointer is still null rather than
  // holding something that is not a TTRS.
  EXPECT_EQ(found, nullptr);
  EXPECT_EQ(Access::GetSecondaryTTRSFromDAK(nullptr, u"CtrlRefElem", found.Out()), E_INVALIDARG);
  EXPECT_EQ(Access::GetSecondaryTTRSFromDAK(dak, u"CtrlRefElem", nullptr), E_INVALIDARG);
}

// A set of the annotation product that does not answer the generation mode.
class SetWithoutMode final : public QORIKOVSet, public QORIDAKComponent {
 public:
  explicit SetWithoutMode(QORFullAnnotationSet* inner) : m_inner(inner) {}
  // Checks the out pointer first, tries the listed interfaces and leaves the rest to the base
  // class. An interface that is in neither place is refused, which is what the test relies on.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<SetWithoutMode, QORIKOVSet, QORIDAKComponent>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetDAKs(QORIDAKList** list) override { return m_inner->GetDAKs(list); }

 private:
  QORFullAnnotationSet_var m_inner;
  // Private, so the object cannot be put on the stack or deleted by hand; its life ends with its
  // last reference.
  ~SetWithoutMode() override = default;
};

TEST_F(QORGathering, ASetWithoutGenerationModeIsNotGathered) {
  auto set = QORMake<SetWithoutMode>(model.set1.get());
  QORIDAKList_var sets;
  ASSERT_EQ(QORCreateQORIDAKList(sets.Out()), S_OK);
  sets->Add(static_cast<QORIDAKComponent*>(set.get()), 0);
  // Skipping such a set is not a failure: the answer stays S_OK and the collections and lists stay
  // empty.
  ASSERT_EQ(Gather(sets), S_OK);
  EXPECT_EQ(annotations.Size(), 0);
  EXPECT_TRUE(List(1).empty());
}

TEST_F(QORGathering, MissingServicesFailTheGatheringBeforeAnythingIsTouched) {
  QORIDAKList_var sets = model.BothSets();
  // Each turn takes away one component, so either of the two missing on its own has to stop the
  // gathering.
  for (auto [family, number] : {std::pair{QORComponentFamily::DAK, QORDAKAnnotationServicesComponent},
                                std::pair{QORComponentFamily::KOV, QORKOVGeometryServicesComponent}}) {
    QORTestLogCapture log;
    QORRegisterNumberedComponent(family, number, nullptr);
    EXPECT_EQ(Gather(sets), E_FAIL) << number;
    // Registers the components again before the checks, so the next turn starts complete and lacks
    // one component, not two.
    QORRegisterFullModelComponents();
    EXPECT_EQ(annotations.Size() + views.Size() + ttrs.Size(), 0) << number;
    // No switch at all, not even on and off again: the services are looked up before a set is
    // touched.
    EXPECT_TRUE(model.set1->GetGenerationModeChanges().empty()) << number;
    EXPECT_TRUE(log.Reported("NULL handler")) << number;
  }
  {
    QORTestLogCapture log;
    QORRegisterNumberedComponent(QORComponentFamily::KOV, QORKOVGeometryServicesComponent, nullptr);
    // &lists[8] is list number 9, the representations of the constructed geometries, counted from
    // 0 here.
    EXPECT_EQ(Access::GrabListOfQVReps(services, sets, &lists[8]), E_FAIL);
    QORRegisterFullModelComponents();
    EXPECT_TRUE(log.Reported("NULL handler"));
  }
  // Null arguments.
  EXPECT_EQ(Gather(nullptr), E_FAIL);
  QORRepList* saved = lists[4];
  lists[4] = nullptr;
  EXPECT_EQ(Gather(sets), E_FAIL);
  // Put back before the test ends, because End dereferences the pointers of the ten lists and
  // would meet the null.
  lists[4] = saved;
  EXPECT_EQ(Access::GrabListOfQVReps(services, nullptr, &lists[8]), E_FAIL);
  EXPECT_EQ(Access::GrabListOfQVReps(services, sets, nullptr), E_FAIL);
}

TEST_F(QORGathering, TheGeometryRepresentationsAreTakenAnew) {
  QORIDAKList_var sets = model.BothSets();
  ASSERT_EQ(Access::GrabListOfQVReps(services, sets, &lists[8]), S_OK);
  // The same content that the whole gathering gives list 9, reached without filling a collection.
  EXPECT_EQ(Entries(9), (std::vector<QORRep*>{model.geometry1->GetRepresentation(), nullptr}));
  EXPECT_EQ(model.set1->GetGenerationModeChanges(), (std::vector<int>{1, 0}));
}

// View services whose extraction view of any view is the view given.
class ReplacingViewServices final : public QORIDAKViewServices {
 public:
  explicit ReplacingViewServices(QORFullView* replacement) : m_replacement(replacement) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<ReplacingViewServices, QORIDAKViewServices>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  HRESULT GetExtractionView(QORIDAKView* /*view*/, QORIDAKExtractionView** extraction) override;

 private:
  QORFullView_var m_replacement;
  ~ReplacingViewServices() override = default;
};

HRESULT ReplacingViewServices::GetExtractionView(QORIDAKView* /*view*/, QORIDAKExtractionView** extraction) {
  // The view passed in plays no part. The answer is that of the query, so a replacement without
  // the interface would give its failure.
  return m_replacement->QueryInterface(IID_QORIDAKExtractionView, reinterpret_cast<void**>(extraction));
}

TEST_F(QORGathering, AClippingCaptureTakesTheSectionOfTheViewTheViewServicesGive) {
  // A full view that is also an extraction view.
  auto replacement = QORMake<QORFullView>();
  replacement->SetSectionView();
  // 0xA00 differs from the 0x600 of the model's own section, so the word found in list 7 tells
  // which view was asked.
  replacement->SetSectionRepMaker([] { return QORTestBagRep(u"X", 0xA00u); });
  // The lambda copies the counted pointer, which keeps the replacement alive as long as the
  // registration lasts.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent,
                               [replacement] { return QORMake<ReplacingViewServices>(replacement.get()); });
  QORIDAKList_var sets = model.BothSets();
  const HRESULT gathered = Gather(sets);
  // Done before the assertions: a failed ASSERT leaves the test at once and would leave these
  // services registered for the tests that follow.
  QORRegisterNumberedComponent(QORComponentFamily::DAK, QORDAKViewServicesComponent, nullptr);
  ASSERT_EQ(gathered, S_OK);
  ASSERT_EQ(List(7).size(), 2u);
  // The first capture is the one that clips. The second would have an empty bag whatever the
  // services answer.
  EXPECT_EQ(List(7).front()->GetGraphicAttributeSet().word1, 0xA00u);
}

// A light capture that also answers the capture interface of the annotation product.
class KOVLightCapture final : public QORDAKLightCapture, public QORIKOVCapture {
 public:
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<KOVLightCapture, QORIKOVCapture>(this, iid, out) == S_OK) return S_OK;
    return QORDAKLightCapture::QueryInterface(iid, out);
  }
  // Both bases bring a method with this signature. This override serves both, so a caller gets the
  // same value through either interface.
  HRESULT GetClippingPlane(int* clipping) override { return QORDAKLightCapture::GetClippingPlane(clipping); }

 private:
  ~KOVLightCapture() override = default;
};

TEST_F(QORGathering, ALightCapturesSectionIsItsViewsOwnAndNeverEnded) {
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var lightSet;
  ASSERT_EQ(container->CreateLightSet(lightSet.Out(), nullptr), S_OK);
  QORIDAKLightView_var lightView;
  ASSERT_EQ(container->CreateLightView(lightView.Out(), lightSet), S_OK);
  ASSERT_EQ(lightView->SetHatchRep(QORTestBagRep(u"H", 0xC00u)), S_OK);
  QORRep* hatch = nullptr;
  ASSERT_EQ(lightView->GetHatchRep(&hatch), S_OK);
  // Taken before the gathering, to tell later whether the representation was altered and not just
  // whether its address is the same.
  const std::string hatchBefore = QORTestDescribeRep(hatch);
  auto capture = QORMake<KOVLightCapture>();
  // Adopt answers a number above 0 when the capture has been taken into the set. The light view
  // belongs to that same set.
  ASSERT_GT(QORDAKLightSet::FromObject(lightSet)->Adopt(capture.get()), 0);
  capture->SetClippingPlane(1);
  capture->SetActiveView(lightView);
  model.set2->AddCapture(static_cast<QORIKOVCapture*>(capture.get()));

  QORIDAKList_var sets = model.BothSets();
  ASSERT_EQ(Gather(sets), S_OK);
  ASSERT_EQ(List(7).size(), 3u);
  // The view's own pointer, not a copy. End passes list 7 to EndGatheredList, so that call must
  // spare this entry while it ends the sections made for the generation.
  EXPECT_EQ(List(7).back(), hatch);
  End();
  // Still the view's, whole.
  QORRep* after = nullptr;
  ASSERT_EQ(lightView->GetHatchRep(&after), S_OK);
  EXPECT_EQ(after, hatch);
  EXPECT_EQ(QORTestDescribeRep(after), hatchBefore);
}

TEST_F(QORGathering, TheAnnotationSketchAndItsFailures) {
  QORRep* rep = nullptr;
  auto* view = static_cast<QORIDAKView*>(model.view1.get());
  EXPECT_EQ(Access::CasAnnotationSketch(services, view, &rep), S_OK);
  EXPECT_EQ(rep, model.sketch->GetRepresentation());
  {
    QORTestLogCapture log;
    model.sketch->FailOperation("GetRep");
    // A sketch without a drawing is no failure: the answer is S_OK with a null representation and
    // a report. The caller has to test the pointer, not just the result.
    EXPECT_EQ(Access::CasAnnotationSketch(services, view, &rep), S_OK);
    EXPECT_EQ(rep, nullptr);
    EXPECT_TRUE(log.Reported("no visualization for annotation sketch"));
    // Ends the GetRep failure, so that the next block meets the refused interface and nothing
    // else.
    model.sketch->ClearFailures();
  }
  {
    QORTestLogCapture log;
    // Not undone afterwards: the gathering further down still meets a sketch that refuses the
    // interface, and its report comes from there.
    model.sketch->Refuse3DSideCompVisu();
    EXPECT_EQ(Access::CasAnnotationSketch(services, view, &rep), E_UNEXPECTED);
    EXPECT_TRUE(log.Reported("ON POINTER : NULL handler"));
  }
  // The second view has no sketch, which is answered E_FAIL, unlike a sketch that has no drawing.
  EXPECT_EQ(Access::CasAnnotationSketch(services, static_cast<QORIDAKView*>(model.view2.get()), &rep), E_FAIL);
  EXPECT_EQ(Access::CasAnnotationSketch(services, nullptr, &rep), E_FAIL);
  // A view whose sketch gives no representation keeps its bag as it is.
  auto* viewBag = dynamic_cast<QORBagRep*>(model.view1->GetRepresentation());
  const int children = viewBag->GetChildCount();
  QORIDAKList_var sets = model.BothSets();
  QORTestLogCapture log;
  // One sketch that cannot be drawn does not stop the gathering; the view goes on with the
  // children it had.
  ASSERT_EQ(Gather(sets), S_OK);
  EXPECT_TRUE(log.Reported("NULL handler"));
  EXPECT_EQ(viewBag->GetChildCount(), children);
  Access::RestoreGatheredModel(services);
  EXPECT_EQ(QORVisManager::GetVisManager()->GetAttachedCount(Access::Viewpoint(services)), 0);
}

TEST_F(QORGathering, AProjectedZoneDrawsItsDimensionsInTheBag) {
  QORFullAnnotation* dimension1 = model.set2->CreateAnnotation();
  dimension1->SetRepresentation(QORTestBagRep(u"D1", 0xD00u));
  QORFullAnnotation* dimension2 = model.set2->CreateAnnotation();
  dimension2->SetRepresentation(QORTestBagRep(u"D2", 0xE00u));
  QORFullAnnotation* zone = model.set2->CreateAnnotation(
      {IID_QORIDAKAssociatedVisu, IID_QORIDAKProjectedToleranceZone, IID_QORISpecAttrAccess});
  // Gives the zone two sources to draw: an associated text, and the dimensions it refers to by
  // attribute.
  zone->AddAssociatedVisu(Base(model.text));
  // Dimension2 is set alone at first, to show that it is found without Dimension1 and takes the
  // first free position.
  zone->SetObjectAttribute("Dimension2", Base(dimension2));

  QORIDAKList_var dimensions;
  auto* component = static_cast<QORIDAKComponent*>(zone);
  // Made here: the creation's result; one dimension, at position 0.
  ASSERT_EQ(Access::GetProjTolZoneDims(component, dimensions.Out()), S_OK);
  ASSERT_EQ(dimensions->Count(), 1);
  zone->SetObjectAttribute("Dimension1", Base(dimension1));
  // Passed in: filled, and E_FAIL.
  EXPECT_EQ(Access::GetProjTolZoneDims(component, dimensions.Out()), S_OK);
  EXPECT_EQ(dimensions->Count(), 2);
  QORIDAKList* passed = dimensions.get();
  // The list passed in already holds two dimensions and gets two more, so the count is 4. The
  // result does not tell whether it was filled: a caller that passes its own list has to look at
  // the list.
  EXPECT_EQ(Access::GetProjTolZoneDims(component, &passed), E_FAIL);
  EXPECT_EQ(dimensions->Count(), 4);
  EXPECT_EQ(Access::GetProjTolZoneDims(nullptr, dimensions.Out()), E_FAIL);

  QOR3DBagRep* bag = nullptr;
  QORListValQORBaseUnknown_var associated;
  ASSERT_EQ(Access::CasAssociatedVisu(services, component, &bag, associated), S_OK);
  // The caller owns the bag that comes back. The holder ends it on every way out of the test, a
  // failed ASSERT included.
  QORRep_ptr bagHolder(bag);
  ASSERT_EQ(bag->GetChildCount(), 3);
  // The associated objects come first, then the dimensions in the order of their numbers, although
  // Dimension2 was set before Dimension1.
  EXPECT_EQ(bag->GetChild(0), model.text->GetRepresentation());
  EXPECT_EQ(bag->GetChild(1), dimension1->GetRepresentation());
  EXPECT_EQ(bag->GetChild(2), dimension2->GetRepresentation());
  EXPECT_EQ(dimension1->GetRepresentation()->GetGraphicAttributeSet(), kDefault);
  // The dimensions are not drawn objects of the list; the text is.
  EXPECT_EQ(associated.Size(), 1);
  // The bag goes before the restore, in the same order as in End. Its children outlive it and get
  // their attributes back next.
  bagHolder.reset();
  Access::RestoreGatheredModel(services);
  EXPECT_EQ(dimension1->GetRepresentation()->GetGraphicAttributeSet().word1, 0xD00u);

  // Neither interface, or nothing drawn: no bag.
  EXPECT_EQ(Access::CasAssociatedVisu(services, static_cast<QORIDAKComponent*>(model.bare), &bag, associated), E_FAIL);
  QORFullAnnotation* empty = model.set2->CreateAnnotation({IID_QORIDAKAssociatedVisu});
  EXPECT_EQ(Access::CasAssociatedVisu(services, static_cast<QORIDAKComponent*>(empty), &bag, associated), E_FAIL);
  // The variable still held the address of the bag ended above, so the null shows that a failing
  // call clears the out pointer.
  EXPECT_EQ(bag, nullptr);
}

// A custom representation of text, polygon, text, polygon.
QORRep_ptr TextsAndPolygons() {
  auto rep = std::make_unique<QOR2DCustomRep>();
  rep->AddGP(std::make_unique<QOR2DTextGP>(u"a", 0.0, 0.0, 1.0));
  rep->AddGP(std::make_unique<QOR2DPolygonGP>());
  rep->AddGP(std::make_unique<QOR2DTextGP>(u"b", 0.0, 0.0, 1.0));
  rep->AddGP(std::make_unique<QOR2DPolygonGP>());
  // Passes the ownership from the unique_ptr to the counterpart type for representations, without
  // a moment at which both hold it.
  return QORRep_ptr(rep.release());
}

// Empty for null and for a representation that is not a custom one, so the comparisons fail
// instead of the cast.
std::vector<std::string> Primitives(const QORRep* rep) {
  std::vector<std::string> names;
  if (const auto* custom = dynamic_cast<const QOR2DCustomRep*>(rep))
    for (int k = 0; k < custom->GetGPCount(); ++k) names.emplace_back(custom->GetGP(k)->IsA());
  return names;
}

TEST_F(QORGathering, TwoDRepresentationsOfBagsLoseWhatALightModelDoesNotShow) {
  // framed has a bag: its 2D representation loses its last polygon; tolerance has none: unfiltered.
  model.framed->SetTwoDRepMaker(TextsAndPolygons);
  model.tolerance->SetTwoDRepMaker(TextsAndPolygons);
  QORIDAKList_var sets = model.BothSets();
  ASSERT_EQ(Gather(sets), S_OK);
  const auto sketches = Entries(6);
  EXPECT_EQ(Primitives(sketches[2]), (Strings{"QOR2DTextGP", "QOR2DPolygonGP", "QOR2DTextGP"}));
  EXPECT_EQ(Primitives(sketches[0]), (Strings{"QOR2DTextGP", "QOR2DPolygonGP", "QOR2DTextGP", "QOR2DPolygonGP"}));
}

// Two steps follow each other: the filter drops primitives by kind, then the last remaining
// polygon goes. Of the eight added here, three fall to the filter and one to the second step.
TEST(QORGatheringPrimitives, RemoveGPKeepsWhatTheDraftingFilterShowsAndTheFirstPolygons) {
  QORRep_ptr holder(new QOR2DAnnotationRep);
  auto* rep = static_cast<QOR2DAnnotationRep*>(holder.get());
  auto text = [](const char16_t* t) { return std::make_unique<QOR2DTextGP>(t, 0.0, 0.0, 1.0); };
  rep->AddGP(1, QORDrwKindText, text(u"keep1"));
  rep->AddGP(1, QORDrwKindConstruction, text(u"drop1"));
  rep->AddGP(2, QORDrwKindPickZone, std::make_unique<QOR2DPolygonGP>());
  rep->AddGP(3, QORDrwKindLine, text(u"keep2"));
  rep->AddGP(3, QORDrwKindFrame, std::make_unique<QOR2DPolygonGP>(std::vector<float>{1.0f, 1.0f}));
  // 42 is none of the named kinds used here, and a primitive with an unlisted kind is dropped, not
  // kept.
  rep->AddGP(4, 42, text(u"drop2"));
  rep->AddGP(4, QORDrwKindFrame, std::make_unique<QOR2DPolygonGP>(std::vector<float>{2.0f, 2.0f}));
  // A primitive outside the four lists has no kind and stays.
  rep->AddGP(std::make_unique<QOR2DTextGP>(u"loose", 0.0, 0.0, 1.0));
  EXPECT_EQ(Access::RemoveGP(rep), S_OK);
  std::vector<std::string> kept;
  for (int k = 0; k < rep->GetGPCount(); ++k) {
    const QORGraphicPrimitive* gp = rep->GetGP(k);
    if (const auto* t = dynamic_cast<const QOR2DTextGP*>(gp))
      kept.push_back(t->GetText().ConvertToUTF8());
    else
      kept.push_back("polygon" + std::to_string(static_cast<const QOR2DPolygonGP*>(gp)->GetPoints().size()));
  }
  // The pick zone goes with the filter, the last polygon (the second frame) after it.
  EXPECT_EQ(kept, (Strings{"keep1", "keep2", "polygon2", "loose"}));
  QORRawCollPV l1, l2, l3, l4;
  rep->GetAllGraphicPrimitives(l1, l2, l3, l4);
  // Four primitives are kept and the loose one is in none of the lists, which leaves three. A
  // removal that forgot the lists would leave pointers to removed primitives in them.
  EXPECT_EQ(l1.Size() + l2.Size() + l3.Size() + l4.Size(), 3);

  QORRep_ptr complex(new QORDrwComplexTextRep);
  static_cast<QOR2DCustomRep*>(complex.get())->AddGP(std::make_unique<QOR2DPolygonGP>());
  // Answered S_OK with nothing removed: a complex text keeps even the polygon that is its last.
  EXPECT_EQ(Access::RemoveGP(complex.get()), S_OK);
  EXPECT_EQ(static_cast<QOR2DCustomRep*>(complex.get())->GetGPCount(), 1);
  QORRep_ptr bag(new QOR2DBagRep);
  // A 2D bag holds representations, not primitives of its own, so it is refused like a null.
  EXPECT_EQ(Access::RemoveGP(bag.get()), E_FAIL);
  EXPECT_EQ(Access::RemoveGP(nullptr), E_FAIL);
}

TEST(QORGatheringPrimitives, TheFilterFollowsTheDraftingClassification) {
  // Numbers outside the named kinds, among them 0 and a negative one, are answered false. That
  // differs from the primitive with no kind at all in the test above, which stays.
  const std::pair<int, bool> cases[] = {{QORDrwKindText, true},
                                        {QORDrwKindLine, true},
                                        {QORDrwKindArc, true},
                                        {QORDrwKindSymbol, true},
                                        {QORDrwKindFrame, true},
                                        {QORDrwKindLeader, true},
                                        {QORDrwKindExtensionLine, true},
                                        {QORDrwKindConstruction, false},
                                        {QORDrwKindPickZone, false},
                                        {0, false},
                                        {-3, false},
                                        {1000, false}};
  for (auto [kind, stays] : cases) EXPECT_EQ(Access::ApplyFilter(kind), stays) << kind;
}

TEST(QORGatheringHelpers, TheRGEOfATTRSAreItsComponentsDownComposedTTRS) {
  auto e1 = QORMake<QORFullTTRS>(), e2 = QORMake<QORFullTTRS>(), e3 = QORMake<QORFullTTRS>();
  auto inner1 = QORMake<QORFullTTRS>(), inner2 = QORMake<QORFullTTRS>(), composed = QORMake<QORFullTTRS>();
  inner1->AddComponent(e1);
  inner1->AddComponent(e2);
  inner2->AddComponent(e3);
  composed->AddComponent(inner1);
  composed->AddComponent(inner2);
  // The flag is what makes the search go down a level. Without it, the components found would be
  // inner1 and inner2 themselves.
  composed->SetComposed(true);
  QORListValQORBaseUnknown_var rges;
  ASSERT_EQ(Access::GetRGE(composed, rges), S_OK);
  ASSERT_EQ(rges.Size(), 3);
  // Depth first and in the order of adding: both components of inner1, then that of inner2.
  // Positions in this list start at 1.
  EXPECT_TRUE(rges[1]->IsEqual(e1));
  EXPECT_TRUE(rges[2]->IsEqual(e2));
  EXPECT_TRUE(rges[3]->IsEqual(e3));
  // Appended to what the list holds.
  ASSERT_EQ(Access::GetRGE(inner2, rges), S_OK);
  // e3 is now in the list twice: the call appends without looking for what is already there, so a
  // caller that wants one result starts with an empty list.
  EXPECT_EQ(rges.Size(), 4);

  QORListValQORBaseUnknown_var none;
  // A TTRS without components is a failure, not an empty success, and is answered like a failed
  // read or a null.
  EXPECT_EQ(Access::GetRGE(e1, none), E_FAIL);
  inner1->FailOperation("GetComponents");
  EXPECT_EQ(Access::GetRGE(inner1, none), E_FAIL);
  EXPECT_EQ(Access::GetRGE(nullptr, none), E_FAIL);
}

TEST(QORGatheringHelpers, TheSetsToSaveAreThoseWithTheLightweightFlag) {
  auto a = QORMake<QORFullAnnotationSet>(), b = QORMake<QORFullAnnotationSet>(), c = QORMake<QORFullAnnotationSet>();
  a->SetLightweightSaveFlag(1);
  // The set in the middle is the one left out, so the test shows that the two others close up and
  // keep their order.
  b->SetLightweightSaveFlag(0);
  c->SetLightweightSaveFlag(1);
  QORIDAKList_var sets = QORTestGenerationModel::ListOf({a, b, c});
  QORIDAKList_var saved;
  ASSERT_EQ(Access::GetSaveQVRSetList(sets, saved.Out()), S_OK);
  ASSERT_EQ(saved->Count(), 2);
  QORIDAKComponent_var first, second;
  saved->Item(0, first.Out());
  saved->Item(1, second.Out());
  // Compared with IsEqual because the list hands out component pointers while the sets are held by
  // their class. Item counts from 0.
  EXPECT_TRUE(first->IsEqual(static_cast<QORIKOVSet*>(a.get())));
  EXPECT_TRUE(second->IsEqual(static_cast<QORIKOVSet*>(c.get())));

  QORIDAKList_var empty = QORTestGenerationModel::ListOf({});
  // An empty list of sets is answered like a null one, so a caller cannot tell nothing to save
  // from a bad argument by the result.
  EXPECT_EQ(Access::GetSaveQVRSetList(empty, saved.Out()), E_FAIL);
  EXPECT_EQ(Access::GetSaveQVRSetList(nullptr, saved.Out()), E_FAIL);
  EXPECT_EQ(Access::GetSaveQVRSetList(sets, nullptr), E_FAIL);
}
}  // namespace
