// Failure injection: a kernel object told that a named operation fails answers E_FAIL for it,
// writes nothing and changes nothing, and is otherwise untouched; ClearFailures() restores it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QORLightKernelTestSupport.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"
#include "lightkernel/QORDAKLightRGE.h"
#include "lightkernel/QORIDAKLightRGE.h"
#include "lightkernel/QORLightFailureSwitch.h"

namespace {

// Puts each listed kernel call through two runs, one with the failure set on an object and one
// after it is cleared. Cases() pairs an operation name with the object holding the switch and a
// closure that makes the call and judges it, starting from placeholders that differ from the
// values SetUp stores. The first test walks that table on one shared fixture, which the second run
// changes. The other tests check that a failure stays with one operation of one object and that
// different interfaces reach the same switch.
struct FailureCase {
  const char* operation;
  // The object whose switch is set.
  std::function<QORBaseUnknown*()> object;
  // Calls the operation once; answers its result and whether it left every output and the
  // object's state as they were. Runs with the failure set and again after it is cleared.
  std::function<std::pair<HRESULT, bool>()> call;
};

class QORLightKernelFailureTest : public QORLightKernelFixture {
 protected:
  // The base runs first because it creates the handles used here. The stored values must differ
  // from the placeholders: a view named "preset" would make a working GetName look as if it wrote
  // nothing.
  void SetUp() override {
    QORLightKernelFixture::SetUp();
    ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(annotation)->SetUUId(u"7"), S_OK);
    ASSERT_EQ(QORVar<QORIDAKLightObject>::CastTo(view)->SetName(u"front"), S_OK);
    ASSERT_EQ(annotation->AddTTRSLinkID(3), S_OK);
  }

  std::vector<FailureCase> Cases() {
    // The closures run after Cases() has returned, so those using this helper copy it through [=];
    // a reference would dangle.
    auto lightOf = [](QORBaseUnknown* object) { return QORVar<QORIDAKLightObject>::CastTo(object); };
    std::vector<FailureCase> cases;
    cases.push_back({"GetUUId", [this] { return annotation.get(); },
                     [=, this] {
                       // The fixture's address serves as a placeholder that is compared and never
                       // dereferenced. It is not null, so an output set to null also counts as a
                       // write.
                       char16_t* untouched = reinterpret_cast<char16_t*>(this);
                       char16_t* out = untouched;
                       const HRESULT hr = lightOf(annotation)->GetUUId(&out);
                       const bool kept = out == untouched;
                       // Freeing the placeholder would pass the fixture itself to free(), so only
                       // a replaced pointer is freed.
                       if (!kept) std::free(out);
                       return std::pair{hr, kept};
                     }});
    cases.push_back({"GetName", [this] { return view.get(); },
                     [=, this] {
                       QORUnicodeString out("preset");
                       const HRESULT hr = lightOf(view)->GetName(out);
                       return std::pair{hr, out == QORUnicodeString("preset")};
                     }});
    cases.push_back({"SetName", [this] { return view.get(); },
                     [=, this] {
                       // The read-back must succeed while SetName is failing. It finds "front"
                       // after the failed call and "side" after the one that works.
                       const HRESULT hr = lightOf(view)->SetName(u"side");
                       QORUnicodeString now;
                       EXPECT_EQ(lightOf(view)->GetName(now), S_OK);
                       return std::pair{hr, now == QORUnicodeString("front")};
                     }});
    cases.push_back({"GetLightSet", [this] { return ttrs.get(); },
                     [=, this] {
                       QORIDAKLightSet* untouched = reinterpret_cast<QORIDAKLightSet*>(this);
                       QORIDAKLightSet* out = untouched;
                       const HRESULT hr = lightOf(ttrs)->GetLightSet(&out);
                       const bool kept = out == untouched;
                       // A set handed out carries a reference for the caller, which is given back
                       // here.
                       if (!kept && out) out->Release();
                       return std::pair{hr, kept};
                     }});
    cases.push_back({"GetLightObject", [this] { return set.get(); },
                     [this] {
                       // Even the nulling that an ordinary failure does is skipped.
                       QORBaseUnknown* untouched = annotation;
                       // The switch is set through set while the call goes through lookup, so the
                       // failure has to reach that interface too. The annotation works as
                       // placeholder because a lookup for a view does not answer it.
                       QORBaseUnknown* out = untouched;
                       const HRESULT hr = lookup->GetLightObject(1, QORIDAKLightSetLookup::KindView, &out);
                       const bool kept = out == untouched;
                       if (!kept && out) out->Release();
                       return std::pair{hr, kept};
                     }});
    cases.push_back({"GetDAKList", [this] { return set.get(); },
                     [this] {
                       const QORLightRawList* untouched = reinterpret_cast<const QORLightRawList*>(this);
                       const QORLightRawList* out = untouched;
                       const HRESULT hr = set->GetDAKList(&out);
                       return std::pair{hr, out == untouched};
                     }});
    cases.push_back({"CreateLightView", [this] { return container.get(); },
                     [this] {
                       QORIDAKLightView_var made;
                       // The switch belongs to the container although the factory is called. A
                       // failed call must leave made empty and the set's list at the fixture's one
                       // view.
                       const HRESULT hr = factory->CreateLightView(made.Out(), set);
                       const QORLightRawList* views = nullptr;
                       EXPECT_EQ(set->GetViewList(&views), S_OK);
                       return std::pair{hr, !made && views && views->Count() == 1};
                     }});
    cases.push_back({"CreateLightSet", [this] { return container.get(); },
                     [this] {
                       QORIDAKLightSet_var made;
                       const HRESULT hr = factory->CreateLightSet(made.Out(), nullptr);
                       return std::pair{hr, !made};
                     }});
    cases.push_back({"GetTTRSLinkIds", [this] { return annotation.get(); },
                     [this] {
                       QORRawCollint* untouched = reinterpret_cast<QORRawCollint*>(this);
                       QORRawCollint* out = untouched;
                       const HRESULT hr = annotation->GetTTRSLinkIds(&out);
                       const bool kept = out == untouched;
                       // Deletes the collection handed out when the closure returns. It takes null
                       // if the placeholder is still there, since deleting that would destroy the
                       // fixture.
                       const std::unique_ptr<QORRawCollint> handedOut(kept ? nullptr : out);
                       return std::pair{hr, kept};
                     }});
    cases.push_back({"SetRep", [this] { return capture.get(); },
                     [=, this] {
                       // A refused representation stays the caller's.
                       int ends = 0;
                       auto rep = QORTestProbeRep::Make(&ends);
                       const HRESULT hr = lightOf(capture)->SetRep(std::move(rep));
                       // std::move is only a cast, so rep is emptied only if the callee takes the
                       // representation. This is read before the reset below, which would raise
                       // ends.
                       const bool kept = rep != nullptr && ends == 0;
                       // A representation taken over goes before its counter does.
                       if (SUCCEEDED(hr)) {
                         EXPECT_EQ(lightOf(capture)->SetRep(nullptr), S_OK);
                       }
                       return std::pair{hr, kept};
                     }});
    cases.push_back({"AddGeomPathId", [this] { return ttrs.get(); },
                     [this] {
                       auto path = std::make_unique<QORRawCollint>(QORRawCollint{1, 2});
                       const HRESULT hr = ttrs->AddGeomPathId(std::move(path));
                       QORRawCollPV paths;
                       EXPECT_EQ(ttrs->GetGeomPathId(paths), S_OK);
                       // Checks both sides of the transfer: the caller still holds the path and
                       // the kernel lists none.
                       const bool kept = path != nullptr && paths.Size() == 0;
                       return std::pair{hr, kept};
                     }});
    cases.push_back({"AddDAK", [this] { return view.get(); },
                     [this] {
                       const HRESULT hr = view->AddDAK(annotation);
                       const QORLightRawList* list = nullptr;
                       EXPECT_EQ(view->GetDAKList(&list), S_OK);
                       // A view without any DAK answers a null list, not an empty one, so null
                       // means unchanged.
                       return std::pair{hr, list == nullptr};
                     }});
    return cases;
  }
};

TEST_F(QORLightKernelFailureTest, AFailingOperationAnswersFailureAndWritesNothingUntilCleared) {
  for (const FailureCase& failure : Cases()) {
    SCOPED_TRACE(failure.operation);
    QORLightFailureSwitch* failures = QORLightFailureSwitch::Of(failure.object());
    ASSERT_NE(failures, nullptr);
    failures->FailOperation(failure.operation);
    const auto [failed, kept] = failure.call();
    EXPECT_EQ(failed, E_FAIL);
    EXPECT_TRUE(kept);
    failures->ClearFailures();
    // The same call again as a control. Without a visible change here, the kept result above would
    // prove nothing, as a call that never writes would pass too.
    const auto [succeeded, unchanged] = failure.call();
    EXPECT_EQ(succeeded, S_OK);
    EXPECT_FALSE(unchanged);
  }
}

TEST_F(QORLightKernelFailureTest, OnlyTheNamedOperationOfThatObjectFails) {
  auto light = QORVar<QORIDAKLightObject>::CastTo(annotation);
  QORLightFailureSwitch::Of(light)->FailOperation("GetUUId");

  // Both forms of the name fail; other operations of the object work.
  char16_t* wide = nullptr;
  EXPECT_EQ(light->GetUUId(&wide), E_FAIL);
  QORUnicodeString text;
  EXPECT_EQ(light->GetUUId(text), E_FAIL);
  EXPECT_EQ(light->GetName(text), S_OK);
  // Stored while GetUUId is still failing; the read after clearing finds "8", which shows that
  // this call took effect.
  EXPECT_EQ(light->SetUUId(u"8"), S_OK);
  // Another object of the same class is not affected.
  QORIDAKLightModel_var other;
  ASSERT_EQ(factory->CreateLightModel(other.Out(), set), S_OK);
  EXPECT_EQ(QORVar<QORIDAKLightObject>::CastTo(other)->GetUUId(text), S_OK);

  QORLightFailureSwitch::Of(light)->ClearFailures();
  ASSERT_EQ(light->GetUUId(text), S_OK);
  EXPECT_EQ(text, QORUnicodeString("8"));
}

TEST_F(QORLightKernelFailureTest, EveryKernelObjectHasASwitchReachedThroughAnyInterface) {
  for (const auto& [kind, object] : AllObjects()) {
    SCOPED_TRACE(kind);
    auto light = QORVar<QORIDAKLightObject>::CastTo(object);
    QORLightFailureSwitch* failures = QORLightFailureSwitch::Of(light);
    ASSERT_NE(failures, nullptr);
    // Both pointers must lead to one switch, or a failure set through one interface would not
    // affect calls through another.
    EXPECT_EQ(failures, QORLightFailureSwitch::Of(object));
    failures->FailOperation("SetStatus");
    EXPECT_EQ(light->SetStatus(4), E_FAIL);
    failures->ClearFailures();
    EXPECT_EQ(light->SetStatus(4), S_OK);
  }
  auto element = QORMake<QORDAKLightRGE>();
  // The element is made directly, without the factory or a set, and has a switch all the same.
  QORLightFailureSwitch::Of(element.get())->FailOperation("GetGeomPathId");
  QORRawCollPV paths;
  EXPECT_EQ(element->GetGeomPathId(paths), E_FAIL);

  auto defaultSpec = QORMake<QORDAKLightDefaultSpec>();
  QORLightFailureSwitch::Of(defaultSpec.get())->FailOperation("GetDefaultSpec");
  // type starts with a text because an empty string could not tell a cleared output from an
  // untouched one.
  QORUnicodeString type("kept"), subType, code, value;
  QORRep* rep = nullptr;
  EXPECT_EQ(defaultSpec->GetDefaultSpec(type, subType, code, value, rep), E_FAIL);
  EXPECT_EQ(type, QORUnicodeString("kept"));

  // An object of no kernel class has none.
  int ends = 0;
  auto plain = QORMake<QORTestProbeObject>(&ends);
  EXPECT_EQ(QORLightFailureSwitch::Of(plain.get()), nullptr);
  EXPECT_EQ(QORLightFailureSwitch::Of(nullptr), nullptr);
}

}  // namespace
