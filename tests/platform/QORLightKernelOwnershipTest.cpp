// Who owns what: wide texts handed out, references handed out, the set and its objects (cycles
// broken when the set goes), representations and collections.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QORLightKernelTestSupport.h"
#include "framework/QORUnicodeString.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORIDAKLightRGE.h"

namespace {

// A wide text owned by the test, freed with free() as the kernel's callers must.
struct FreeDeleter {
  // unique_ptr calls this only for a pointer that is not null.
  void operator()(char16_t* text) const noexcept { std::free(text); }
};
using OwnedText = std::unique_ptr<char16_t, FreeDeleter>;

// One wide text of the kernel: its setter and both getter forms on some object of the fixture.
struct TextCase {
  const char* name;
  // Not owned: the fixture must keep the object alive while the case is in use.
  QORBaseUnknown* object;
  // The functions take a plain QORBaseUnknown, so cases on different interfaces fit in one vector.
  std::function<HRESULT(QORBaseUnknown*, const char16_t*)> set;
  std::function<HRESULT(QORBaseUnknown*, char16_t**)> getWide;
  std::function<HRESULT(QORBaseUnknown*, QORUnicodeString&)> getString;
};

template <class I>
TextCase Text(const char* name, QORBaseUnknown* object, HRESULT (I::*set)(const char16_t*),
              HRESULT (I::*getWide)(char16_t**), HRESULT (I::*getString)(QORUnicodeString&)) {
  // The temporary handle from CastTo lives to the end of the whole expression, so the interface is
  // held during the call. The member pointers are captured by value because they must outlast this
  // function.
  return {name, object, [set](QORBaseUnknown* o, const char16_t* t) { return (QORVar<I>::CastTo(o).get()->*set)(t); },
          [getWide](QORBaseUnknown* o, char16_t** t) { return (QORVar<I>::CastTo(o).get()->*getWide)(t); },
          [getString](QORBaseUnknown* o, QORUnicodeString& t) { return (QORVar<I>::CastTo(o).get()->*getString)(t); }};
}

class QORLightKernelTextTest : public QORLightKernelFixture {
 protected:
  // Builds 21 cases: name and UUId for each of the eight objects give 16, then come five texts of
  // particular interfaces. Each case has a text of its own, so the test can expect it to be empty
  // at first.
  std::vector<TextCase> Cases() {
    using O = QORIDAKLightObject;
    using M = QORIDAKLightModel;
    using C = QORIDAKLightCapture;
    using R = QORIDAKLightRefFrame;
    using S = QORIDAKLightSet;
    std::vector<TextCase> cases;
    for (const auto& [kind, object] : AllObjects()) {
      cases.push_back(Text<O>("name", object, &O::SetName, &O::GetName, &O::GetName));
      cases.push_back(Text<O>("UUId", object, &O::SetUUId, &O::GetUUId, &O::GetUUId));
    }
    cases.push_back(
        Text<M>("annotation attributes", annotation, &M::SetAttributes, &M::GetAttributes, &M::GetAttributes));
    cases.push_back(Text<C>("capture attributes", capture, &C::SetAttributes, &C::GetAttributes, &C::GetAttributes));
    cases.push_back(Text<C>("capture nature", capture, &C::SetNature, &C::GetNature, &C::GetNature));
    cases.push_back(Text<R>("datum labels", frame, &R::SetAttributes, &R::GetAttributes, &R::GetAttributes));
    cases.push_back(Text<S>("standard name", set, &S::SetStdName, &S::GetStdName, &S::GetStdName));
    return cases;
  }
};

TEST_F(QORLightKernelTextTest, TextsAreCopiedInAndHandedOutAsTheCallersOwnCopies) {
  for (const TextCase& text : Cases()) {
    QORBaseUnknown* object = text.object;
    SCOPED_TRACE(text.name);

    // Never set: the empty text, with success.
    char16_t* raw = nullptr;
    ASSERT_EQ(text.getWide(object, &raw), S_OK);
    // Owned before the next check, so an assertion that leaves the test early does not leak the
    // text.
    OwnedText initial(raw);
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(initial.get()[0], u'\0');

    // The caller's buffer is copied: changing it afterwards changes nothing stored. A character
    // outside the basic plane survives as its surrogate pair.
    std::u16string buffer = u"A;B;C \U0001F600";
    ASSERT_EQ(text.set(object, buffer.c_str()), S_OK);
    // Overwrites all eight units in place, six for "A;B;C " and two for the surrogate pair. Had
    // the kernel kept the pointer, the reads below would find x's.
    buffer.assign(buffer.size(), u'x');

    ASSERT_EQ(text.getWide(object, &raw), S_OK);
    OwnedText first(raw);
    // Asked for while the first copy is still held, so equal addresses could only mean a shared
    // buffer.
    ASSERT_EQ(text.getWide(object, &raw), S_OK);
    OwnedText second(raw);
    ASSERT_NE(first.get(), second.get());
    EXPECT_EQ(std::u16string(first.get()), u"A;B;C \U0001F600");
    // A copy handed out is the caller's to change.
    first.get()[0] = u'Z';
    QORUnicodeString copy;
    ASSERT_EQ(text.getString(object, copy), S_OK);
    // The first copy now begins with Z; neither the stored text nor the second copy may show it.
    EXPECT_EQ(copy.Native(), u"A;B;C \U0001F600");
    EXPECT_EQ(std::u16string(second.get()), u"A;B;C \U0001F600");

    // A null text is the empty text.
    ASSERT_EQ(text.set(object, nullptr), S_OK);
    ASSERT_EQ(text.getString(object, copy), S_OK);
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(text.getWide(object, nullptr), E_INVALIDARG);
  }
}

TEST_F(QORLightKernelTextTest, TheSetNameIsTheSameThroughEitherInterface) {
  // Written through the common interface as a QORUnicodeString and read through the set's own as a
  // wide text, so both must reach one stored name.
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(set)->SetName(QORUnicodeString("ISO set")), S_OK);
  char16_t* raw = nullptr;
  ASSERT_EQ(set->GetName(&raw), S_OK);
  OwnedText name(raw);
  EXPECT_EQ(std::u16string(name.get()), u"ISO set");
}

// The ends of every object of the fixture, counted through their probe representations.
class QORLightKernelLifetimeTest : public QORLightKernelFixture {
 protected:
  // A representation ends with the object that owns it, so one probe for each object makes ends
  // the number of objects gone. Tests of this class must not replace these probes, as that would
  // count too.
  void SetUp() override {
    QORLightKernelFixture::SetUp();
    for (const auto& [kind, object] : AllObjects()) QORTestGiveProbe(object, &ends);
  }

  // Drops the fixture's handles except the ones named.
  void DropHandles() {
    // The set's handle is left for each test to drop when it wants to watch the effect. Until then
    // the set keeps its objects, so dropping these handles alone ends none of them.
    lookup = nullptr;
    annotation = nullptr;
    view = nullptr;
    capture = nullptr;
    frame = nullptr;
    ttrs = nullptr;
    geometry = nullptr;
    fake = nullptr;
  }

  int ends = 0;
  static constexpr int kObjects = 8;  // seven light objects and the set
};

TEST_F(QORLightKernelLifetimeTest, ObjectsLinkedToEachOtherGoWithTheirSet) {
  // Links in both directions, and around: view <-> annotation, capture -> view, annotation,
  // geometry, itself; frame -> datum annotation and axis TTRS; annotation -> its frame's set peers.
  ASSERT_EQ(view->AddDAK(annotation), S_OK);
  ASSERT_EQ(annotation->SetLightView(view), S_OK);
  // The view links to itself, as the capture and the annotation do below. If such a link counted
  // as a reference and outlived the set, the object could never go.
  ASSERT_EQ(view->AddCompoundingView(view), S_OK);
  ASSERT_EQ(capture->SetActiveView(view), S_OK);
  ASSERT_EQ(capture->AddDAK(annotation), S_OK);
  ASSERT_EQ(capture->AddDAKView(view), S_OK);
  ASSERT_EQ(capture->AddDAKCG(geometry), S_OK);
  ASSERT_EQ(capture->AddDAKCapture(capture), S_OK);
  ASSERT_EQ(frame->AddDatumSimple(annotation), S_OK);
  ASSERT_EQ(frame->AddBasicDim(annotation), S_OK);
  ASSERT_EQ(frame->SetAxisSystemTTRS(ttrs), S_OK);
  ASSERT_EQ(annotation->AddAssociatedDAK(annotation), S_OK);
  ASSERT_EQ(annotation->AddBasicDim(annotation), S_OK);
  ASSERT_EQ(annotation->SetPrincipalFeature(annotation), S_OK);
  ASSERT_EQ(annotation->AddComplementaryFeature(annotation), S_OK);
  ASSERT_EQ(annotation->SetGDTOrientationPlaneDF(QORBaseUnknown_var(frame.get())), S_OK);
  ASSERT_EQ(annotation->SetGDTOrientationPlaneAngleTED(QORBaseUnknown_var(annotation.get())), S_OK);
  ASSERT_EQ(annotation->SetGDTIntersectionPlaneDF(QORBaseUnknown_var(annotation.get())), S_OK);
  ASSERT_EQ(annotation->SetGDTCollectionPlaneDF(QORBaseUnknown_var(annotation.get())), S_OK);
  // The list holds plain pointers, but the kernel keeps its own reference to each member. The
  // annotation therefore holds itself until the end of the set breaks the loop.
  auto group = std::make_unique<QORLightMemberList>();
  group->push_back(annotation.get());
  ASSERT_EQ(annotation->SetOrderGroup(std::move(group)), S_OK);

  DropHandles();
  // Shows that the set alone keeps the objects. Without this check, the 8 below could have been
  // reached by dropping the handles.
  EXPECT_EQ(ends, 0);
  set = nullptr;
  EXPECT_EQ(ends, kObjects);
}

TEST_F(QORLightKernelLifetimeTest, AnObjectAClientHoldsOutlivesItsSetAndLosesItsSetAndLinks) {
  ASSERT_EQ(view->AddDAK(annotation), S_OK);
  ASSERT_EQ(annotation->SetLightView(view), S_OK);
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(annotation)->SetName(QORUnicodeString("kept")), S_OK);
  // A second handle is needed because DropHandles() clears the fixture's own.
  QORIDAKLightModel_var kept = annotation;
  DropHandles();
  set = nullptr;
  // Everything but the annotation went, the view too although the annotation pointed at it.
  EXPECT_EQ(ends, kObjects - 1);

  auto light = QORVar<QORIDAKLightObject>::CastTo(kept);
  QORIDAKLightSet* owner = reinterpret_cast<QORIDAKLightSet*>(&ends);  // garbage the failure must null
  // An ordinary failure nulls its output, unlike an injected one, which leaves it as it was.
  EXPECT_EQ(light->GetLightSet(&owner), E_FAIL);
  EXPECT_EQ(owner, nullptr);
  QORUnicodeString name;
  // The annotation's own data stays usable; what it loses is the way to other objects.
  ASSERT_EQ(light->GetName(name), S_OK);
  EXPECT_EQ(name, QORUnicodeString("kept"));
  QORBaseUnknown_var linkedView;
  EXPECT_EQ(kept->GetLightView(linkedView.Out()), E_FAIL);

  // Both handles refer to one annotation, so both must be emptied before the count goes from 7 to
  // 8.
  light = nullptr;
  kept = nullptr;
  EXPECT_EQ(ends, kObjects);
}

TEST_F(QORLightKernelLifetimeTest, ObjectsHandOutTheirSetWithAReferenceForTheCaller) {
  QORIDAKLightSet_var owner;
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(ttrs)->GetLightSet(owner.Out()), S_OK);
  set = nullptr;
  EXPECT_EQ(ends, 0);  // the reference handed out keeps the set, and so its objects
  const QORLightRawList* list = nullptr;
  // The list is lent by the set, so it must be read before owner is dropped. The comparison below
  // also needs ttrs, which is why DropHandles() comes after it.
  ASSERT_EQ(owner->GetTTRSList(&list), S_OK);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Item(0)->IsEqual(ttrs));
  DropHandles();
  owner = nullptr;
  EXPECT_EQ(ends, kObjects);
}

TEST_F(QORLightKernelLifetimeTest, ResetEmptiesTheListsAndDetachesTheObjects) {
  ASSERT_EQ(view->AddDAK(annotation), S_OK);
  ASSERT_EQ(annotation->SetLightView(view), S_OK);
  QORIDAKLightView_var keptView = view;
  DropHandles();
  ASSERT_EQ(set->Reset(), S_OK);
  EXPECT_EQ(ends, kObjects - 2);  // all but the held view and the set itself

  const QORLightRawList* list = nullptr;
  ASSERT_EQ(set->GetViewList(&list), S_OK);
  // An emptied list is answered as null with success, so callers must check the pointer as well as
  // the result.
  EXPECT_EQ(list, nullptr);
  ASSERT_EQ(keptView->GetDAKList(&list), S_OK);
  // The held view must lose its link too, or it would list an annotation that has ended.
  EXPECT_EQ(list, nullptr);
  QORIDAKLightSet_var owner;
  EXPECT_EQ(QORVar<QORIDAKLightObject>::CastTo(keptView)->GetLightSet(owner.Out()), E_FAIL);

  // The set goes on working.
  QORIDAKLightView_var fresh;
  ASSERT_EQ(factory->CreateLightView(fresh.Out(), set), S_OK);
  int index = 0;
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(fresh)->GetIndex(&index), S_OK);
  // Numbering starts again at 1 although a view from before the reset is still alive, so an index
  // is not unique across resets.
  EXPECT_EQ(index, 1);
}

TEST_F(QORLightKernelLifetimeTest, AnElementGivenTheSetDirectlyIsLetGoInEitherOrder) {
  for (const bool setGoesFirst : {true, false}) {
    SCOPED_TRACE(setGoesFirst ? "set goes first" : "element goes first");
    QORIDAKLightSet_var owner;
    ASSERT_EQ(factory->CreateLightSet(owner.Out(), nullptr), S_OK);
    int elementEnds = 0;
    // Made without the factory, so SetLightSet is what ties it to the set.
    QORIDAKLightRGE_var element = QORMake<QORDAKLightRGE>();
    auto light = QORVar<QORIDAKLightObject>::CastTo(element);
    QORTestGiveProbe(light, &elementEnds);
    ASSERT_EQ(light->SetLightSet(owner), S_OK);
    QORIDAKLightSet_var answer;
    ASSERT_EQ(light->GetLightSet(answer.Out()), S_OK);
    EXPECT_TRUE(answer->IsEqual(owner));
    // This reference would keep the set alive, and emptying owner below would then end nothing.
    answer = nullptr;
    if (setGoesFirst) {
      // The element is still held here, so the departing set has to clear the element's way back
      // to it.
      owner = nullptr;
      EXPECT_EQ(light->GetLightSet(answer.Out()), E_FAIL);
      light = nullptr;
      element = nullptr;
    } else {
      light = nullptr;
      element = nullptr;
      // The set must have forgotten the element: going now touches nothing freed.
      owner = nullptr;
    }
    // One end in either order: 0 would mean something still holds the element, and 2 that its
    // representation ended twice.
    EXPECT_EQ(elementEnds, 1);
  }
}

TEST_F(QORLightKernelLifetimeTest, OrderGroupMembersStayAliveWhileListed) {
  // A member from outside the set: the caller's list holds no reference, the kernel keeps its own.
  int memberEnds = 0;
  QORIDAKLightSet_var other;
  ASSERT_EQ(factory->CreateLightSet(other.Out(), nullptr), S_OK);
  QORIDAKLightModel_var member;
  ASSERT_EQ(factory->CreateLightModel(member.Out(), other), S_OK);
  QORTestGiveProbe(member, &memberEnds);
  auto group = std::make_unique<QORLightMemberList>();
  // Saved for the comparison below, made after member has been emptied.
  QORBaseUnknown* memberPointer = member.get();
  group->push_back(memberPointer);
  ASSERT_EQ(annotation->SetOrderGroup(std::move(group)), S_OK);
  member = nullptr;
  // With its handle and its set gone, the group's reference is what keeps the member.
  other = nullptr;
  EXPECT_EQ(memberEnds, 0);

  const QORLightMemberList* members = nullptr;
  ASSERT_EQ(annotation->GetOrderGroup(&members), S_OK);
  ASSERT_NE(members, nullptr);
  ASSERT_EQ(members->size(), 1u);
  EXPECT_EQ(members->front(), memberPointer);
  int index = 0;
  // The member can still be called, and its index stays 1 after its set has gone.
  ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(members->front())->GetIndex(&index), S_OK);
  EXPECT_EQ(index, 1);

  // Replacing the group lets the member go.
  ASSERT_EQ(annotation->SetOrderGroup(nullptr), S_OK);
  EXPECT_EQ(memberEnds, 1);
  ASSERT_EQ(annotation->GetOrderGroup(&members), S_OK);
  EXPECT_EQ(members, nullptr);
}

TEST_F(QORLightKernelFixture, RepresentationsBelongToTheirObject) {
  struct RepCase {
    const char* name;
    // Takes an rvalue reference, so the caller's pointer is emptied by the kernel and not by the
    // call itself.
    std::function<HRESULT(std::unique_ptr<QORRep, QORRepDestroyer>&&)> set;
    std::function<HRESULT(QORRep**)> get;
  };
  auto light = QORVar<QORIDAKLightObject>::CastTo(capture);
  const std::vector<RepCase> cases = {
      {"representation", [&](auto&& rep) { return light->SetRep(std::move(rep)); },
       [&](QORRep** rep) { return light->GetRep(rep); }},
      {"hatch", [&](auto&& rep) { return view->SetHatchRep(std::move(rep)); },
       [&](QORRep** rep) { return view->GetHatchRep(rep); }},
      {"surface normal", [&](auto&& rep) { return annotation->SetSurfaceNormalRep(std::move(rep)); },
       [&](QORRep** rep) { return annotation->GetSurfaceNormalRep(rep); }},
  };
  for (const RepCase& rep : cases) {
    SCOPED_TRACE(rep.name);
    int ends = 0;
    QORRep* held = reinterpret_cast<QORRep*>(&ends);
    // Having no representation is a success with a null answer; held starts as garbage to show
    // that null is written.
    ASSERT_EQ(rep.get(&held), S_OK);
    EXPECT_EQ(held, nullptr);

    auto first = QORTestProbeRep::Make(&ends);
    QORRep* firstPointer = first.get();
    ASSERT_EQ(rep.set(std::move(first)), S_OK);
    EXPECT_EQ(first, nullptr);
    // Getting hands out the kernel's own pointer, and ends nothing.
    ASSERT_EQ(rep.get(&held), S_OK);
    EXPECT_EQ(held, firstPointer);
    // Asking again still ends nothing. The caller must not delete this pointer, nor use it once
    // the representation is replaced.
    ASSERT_EQ(rep.get(&held), S_OK);
    EXPECT_EQ(ends, 0);
    // A new one replaces (and ends) the old one.
    ASSERT_EQ(rep.set(QORTestProbeRep::Make(&ends)), S_OK);
    EXPECT_EQ(ends, 1);
    // Setting null clears the representation. It has to happen before ends leaves scope, because
    // the probe counts into it when it ends.
    ASSERT_EQ(rep.set(nullptr), S_OK);
    EXPECT_EQ(ends, 2);
  }
}

TEST_F(QORLightKernelFixture, CollectionsHandedOutAreNewCopiesForTheCaller) {
  struct IdsCase {
    const char* name;
    std::function<HRESULT(int)> add;
    std::function<HRESULT(QORRawCollint**)> get;
  };
  // Each row must start empty. The two geometry rows use one object, so the second also shows that
  // its list is separate from the one already holding 4, 7, 4.
  const std::vector<IdsCase> cases = {
      {"annotation TTRS", [&](int id) { return annotation->AddTTRSLinkID(id); },
       [&](QORRawCollint** ids) { return annotation->GetTTRSLinkIds(ids); }},
      {"frame TTRS", [&](int id) { return frame->AddTTRSLinkID(id); },
       [&](QORRawCollint** ids) { return frame->GetTTRSLinkIds(ids); }},
      {"geometry TTRS", [&](int id) { return geometry->AddTTRSLinkID(id); },
       [&](QORRawCollint** ids) { return geometry->GetTTRSLinkIds(ids); }},
      {"geometry TRep", [&](int id) { return geometry->AddSecondTTRSLinkID(id); },
       [&](QORRawCollint** ids) { return geometry->GetSecondTTRSLinkIds(ids); }},
  };
  for (const IdsCase& ids : cases) {
    SCOPED_TRACE(ids.name);
    QORRawCollint* raw = nullptr;
    ASSERT_EQ(ids.get(&raw), S_OK);
    std::unique_ptr<QORRawCollint> empty(raw);
    // Ids never added give a new empty collection, not null as the object lists do.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Size(), 0);

    ASSERT_EQ(ids.add(4), S_OK);
    ASSERT_EQ(ids.add(7), S_OK);
    // The second 4 is deliberate: ids keep the order of adding, and duplicates stay.
    ASSERT_EQ(ids.add(4), S_OK);
    ASSERT_EQ(ids.get(&raw), S_OK);
    std::unique_ptr<QORRawCollint> first(raw);
    EXPECT_EQ(*first, (QORRawCollint{4, 7, 4}));
    // Changes the copy in length and in an element it already had; the next read must show
    // neither.
    first->Append(99);
    (*first)[1] = 0;
    ASSERT_EQ(ids.get(&raw), S_OK);
    std::unique_ptr<QORRawCollint> second(raw);
    EXPECT_EQ(*second, (QORRawCollint{4, 7, 4}));
    EXPECT_EQ(ids.get(nullptr), E_INVALIDARG);
  }
}

TEST_F(QORLightKernelFixture, PathListsAreTakenOverAndHandedOutAsTheKernelsOwn) {
  struct PathCase {
    const char* name;
    std::function<HRESULT(std::unique_ptr<QORRawCollint>&&)> add;
    std::function<HRESULT(QORRawCollPV&)> get;
  };
  QORIDAKLightRGE_var element = QORMake<QORDAKLightRGE>();
  // The hidden and visible rows share one capture, and the later row still expects just its own
  // two paths, so the lists must be separate.
  const std::vector<PathCase> cases = {
      {"TTRS geometry paths", [&](auto&& path) { return ttrs->AddGeomPathId(std::move(path)); },
       [&](QORRawCollPV& paths) { return ttrs->GetGeomPathId(paths); }},
      {"element geometry paths", [&](auto&& path) { return element->AddGeomPathId(std::move(path)); },
       [&](QORRawCollPV& paths) { return element->GetGeomPathId(paths); }},
      {"hidden bodies", [&](auto&& path) { return capture->AddHiddenPartInstAndBody(std::move(path)); },
       [&](QORRawCollPV& paths) { return capture->GetHiddenPartInstAndBody(paths); }},
      {"visible bodies", [&](auto&& path) { return capture->AddVisiblePartInstAndBody(std::move(path)); },
       [&](QORRawCollPV& paths) { return capture->GetVisiblePartInstAndBody(paths); }},
  };
  for (const PathCase& path : cases) {
    SCOPED_TRACE(path.name);
    auto first = std::make_unique<QORRawCollint>(QORRawCollint{12, 5, 7});
    auto second = std::make_unique<QORRawCollint>(QORRawCollint{3});
    // Taken now because the calls below empty both owners.
    const void* firstPointer = first.get();
    const void* secondPointer = second.get();
    ASSERT_EQ(path.add(std::move(first)), S_OK);
    ASSERT_EQ(path.add(std::move(second)), S_OK);
    // A null path is refused and leaves no entry, as the size below confirms.
    EXPECT_EQ(path.add(nullptr), E_INVALIDARG);

    // Appended after what the caller's collection held; the same lists on every call.
    QORRawCollPV paths{nullptr};
    ASSERT_EQ(path.get(paths), S_OK);
    // One entry from the caller and two from the kernel. Positions count from 1, so the null is at
    // 1 and the paths at 2 and 3.
    ASSERT_EQ(paths.Size(), 3);
    EXPECT_EQ(paths[2], firstPointer);
    EXPECT_EQ(paths[3], secondPointer);
    // Entries are untyped pointers and must be cast back. The lists stay the kernel's, so the test
    // deletes none.
    EXPECT_EQ(*static_cast<QORRawCollint*>(paths[2]), (QORRawCollint{12, 5, 7}));
    QORRawCollPV again;
    ASSERT_EQ(path.get(again), S_OK);
    // Nothing precedes the paths in a fresh collection, so the first is at 1, at the same address
    // as before.
    EXPECT_EQ(again[1], firstPointer);
  }
}

}  // namespace
