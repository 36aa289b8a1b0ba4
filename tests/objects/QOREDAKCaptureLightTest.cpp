// Light captures answering the capture interfaces of a full capture: what they show, their active
// view and clipping, the pass-through values, the context type and a camera built from the stored
// camera data and kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QORLightKernelTestSupport.h"
#include "QORTestLeakGate.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIUnknownList.h"
#include "appframe/QORFrm3DCamera.h"
#include "lightkernel/QORDAKLightCapture.h"
#include "objectmodeler/QORIAlias.h"

namespace {

using QORTestAnnotation = QORTestLightItem<QORLightListKind::DAK, QORIDAKComponent>;
using QORTestPlainAnnotation = QORTestLightItem<QORLightListKind::DAK>;

// A kernel capture that does not answer QORIAlias.
class QORTestCaptureWithoutAlias final : public QORDAKLightCapture {
 public:
  // Refuses this one interface and nulls the output as a failed query must. Other requests, and a
  // null output pointer, go to the kernel class, so the rest behaves like a normal capture.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (out && iid == IID_QORIAlias) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    return QORDAKLightCapture::QueryInterface(iid, out);
  }

 private:
  ~QORTestCaptureWithoutAlias() override = default;
};

// The application-frame camera behind a camera interface.
const QORFrm3DCamera* Frame(QORI3DCamera* camera) {
  // Gives null for a null camera or for another kind of implementation. The pointer carries no
  // reference, so it is valid only while the camera lives.
  return camera ? dynamic_cast<const QORFrm3DCamera*>(camera->GetImpl()) : nullptr;
}

// Gives each test a fresh named capture in the fixture's set, along with short ways to reach it
// through the two capture interfaces.
class QOREDAKCaptureLightTest : public QORTestLightObjectsFixture {
 protected:
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    capture = NewCapture();
  }

  QORIDAKLightCapture_var NewCapture() {
    QORIDAKLightCapture_var made;
    EXPECT_EQ(container->CreateLightCapture(made.Out(), set), S_OK);
    // Each capture made here gets the same name, so a sub-capture cannot be told from the main one
    // by name.
    EXPECT_EQ(QORQuery<QORIDAKLightObject>(made.get())->SetName(QORUnicodeString("Capture.1")), S_OK);
    return made;
  }
  // Stored camera data the camera can be built from.
  static void StoreCamera(QORIDAKLightCapture* c) {
    // Direction and zenith are deliberately not of length 1, so that a test can see them being
    // normalised. ASSERT ends only this helper, not the test that calls it.
    ASSERT_EQ(c->SetOrigin(1, 2, 3), S_OK);
    ASSERT_EQ(c->SetDirection(0, 0, -2), S_OK);
    ASSERT_EQ(c->SetZenith(0, 3, 0), S_OK);
    ASSERT_EQ(c->SetTarget(1, 2, 0), S_OK);
    ASSERT_EQ(c->SetCameraType(1), S_OK);
  }
  // Queries anew on each call. The tests rely on repeated calls reaching the same stored flags and
  // camera, which belong to the capture and not to the returned handle.
  QORIKOVCapture_var KOV(QORBaseUnknown* object = nullptr) {
    auto answered = QORQuery<QORIKOVCapture>(object ? object : capture.get());
    EXPECT_TRUE(answered);
    return answered;
  }
  QORIDAKCapture_var DAK(QORBaseUnknown* object = nullptr) {
    auto answered = QORQuery<QORIDAKCapture>(object ? object : capture.get());
    EXPECT_TRUE(answered);
    return answered;
  }

  QORIDAKLightCapture_var capture;
};

// --- Camera -----------------------------------------------------------------------------------------

struct NatureCase {
  const char* nature;
  // The expected results of GetCamera and GetEquivalentCamera for this nature.
  HRESULT camera, equivalent;
};

class QOREDAKCaptureLightNature : public QOREDAKCaptureLightTest, public testing::WithParamInterface<NatureCase> {};

TEST_P(QOREDAKCaptureLightNature, RefusesTheCameraOfTheOtherNature) {
  const NatureCase& c = GetParam();
  StoreCamera(capture.get());
  // The nature is set before the first camera is asked for, as the getters decide by it whether to
  // hand the camera out.
  ASSERT_EQ(capture->SetNature(QORUnicodeString(c.nature)), S_OK);
  QORI3DCamera_var camera;
  QORI3DCamera_var equivalent;
  // "EquivalentCamera" blocks the plain getter and "RealCamera" blocks the equivalent one. Any
  // other text in the table, the empty one included, lets both through.
  EXPECT_EQ(KOV()->GetCamera(camera.Out()), c.camera);
  EXPECT_EQ(KOV()->GetEquivalentCamera(equivalent.Out()), c.equivalent);
  EXPECT_EQ(static_cast<bool>(camera), SUCCEEDED(c.camera));
  EXPECT_EQ(static_cast<bool>(equivalent), SUCCEEDED(c.equivalent));
  // Starts at a value other than 0 and 1, so the 1 must have been written. In each row at least
  // one getter succeeds, so a camera has been built by now.
  unsigned char flag = 7;
  EXPECT_EQ(KOV()->GetCameraFlag(&flag), S_OK);
  EXPECT_EQ(flag, 1) << "a camera was built";
  // Both getters hand out the one camera kept.
  if (camera && equivalent) {
    EXPECT_EQ(camera.get(), equivalent.get());
  }
  QORI3DCamera_var again;
  // The other interface must reach the same kept camera, not build a second one.
  if (SUCCEEDED(c.camera)) {
    EXPECT_EQ(DAK()->GetCamera(again.Out()), S_OK);
    EXPECT_EQ(again.get(), camera.get());
  }
}

INSTANTIATE_TEST_SUITE_P(Natures, QOREDAKCaptureLightNature,
                         testing::Values(NatureCase{"EquivalentCamera", E_FAIL, S_OK},
                                         NatureCase{"RealCamera", S_OK, E_FAIL}, NatureCase{"", S_OK, S_OK},
                                         NatureCase{"Perspective", S_OK, S_OK}));

TEST_F(QOREDAKCaptureLightTest, TheCameraIsBuiltFromTheStoredDataWithUnitDirections) {
  StoreCamera(capture.get());
  QORI3DCamera_var camera;
  ASSERT_EQ(KOV()->GetCamera(camera.Out()), S_OK);
  const QORFrm3DCamera* frame = Frame(camera);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetName(), QORUnicodeString("Capture.1")) << "named by its alias";
  EXPECT_EQ(frame->GetOrigin(), (QORMathPoint{1, 2, 3}));
  // The stored direction (0, 0, -2) has length 2 and becomes (0, 0, -1); the zenith (0, 3, 0)
  // becomes (0, 1, 0). Origin and target are points and stay as stored.
  EXPECT_EQ(frame->GetDirection(), (QORMathVector{0, 0, -1}));
  EXPECT_EQ(frame->GetZenith(), (QORMathVector{0, 1, 0}));
  EXPECT_EQ(frame->GetTarget(), (QORMathPoint{1, 2, 0}));
  EXPECT_EQ(frame->GetType(), 1);

  // Kept: later changes of the capture's data do not reach it.
  ASSERT_EQ(capture->SetOrigin(9, 9, 9), S_OK);
  QORI3DCamera_var kept;
  ASSERT_EQ(KOV()->GetCamera(kept.Out()), S_OK);
  EXPECT_EQ(Frame(kept)->GetOrigin(), (QORMathPoint{1, 2, 3}));
  EXPECT_EQ(KOV()->GetCamera(nullptr), E_FAIL);
}

TEST_F(QOREDAKCaptureLightTest, TheCameraIsNamedByTheAliasEvenAnEmptyOneAndCameraWithoutAlias) {
  StoreCamera(capture.get());
  // Replaces the name given by the fixture. An empty alias is still an alias, so the default name
  // is not used.
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(capture.get())->SetName(QORUnicodeString("")), S_OK);
  QORI3DCamera_var camera;
  ASSERT_EQ(KOV()->GetCamera(camera.Out()), S_OK);
  EXPECT_EQ(Frame(camera)->GetName(), QORUnicodeString(""));

  // Made directly and not through the container, because the container would create the ordinary
  // kernel class.
  auto withoutAlias = QORMake<QORTestCaptureWithoutAlias>();
  StoreCamera(withoutAlias.get());
  // The capture does have a name, but it cannot be reached through QORIAlias. The result is
  // therefore "Camera" and not "Capture.2".
  ASSERT_EQ(withoutAlias->SetName(QORUnicodeString("Capture.2")), S_OK);
  QORI3DCamera_var named;
  ASSERT_EQ(KOV(withoutAlias.get())->GetCamera(named.Out()), S_OK);
  EXPECT_EQ(Frame(named)->GetName(), QORUnicodeString("Camera"));
}

struct ManageCase {
  // Bytes used as switches: zero means not managed, and a non-zero value such as 4 or 9 means
  // managed.
  unsigned char manageAngle, manageZoom;
  double angle, zoom;  // what the camera gets
};

class QOREDAKCaptureLightManage : public QOREDAKCaptureLightTest, public testing::WithParamInterface<ManageCase> {};

TEST_P(QOREDAKCaptureLightManage, AngleAndZoomAreSetOnlyWhenManaged) {
  const ManageCase& c = GetParam();
  StoreCamera(capture.get());
  // Angle and zoom are stored in each row, so where the camera keeps 0.0 or 1.0 it is the flag
  // that held the stored value back.
  ASSERT_EQ(capture->SetCameraAngle(0.7), S_OK);
  ASSERT_EQ(capture->SetCameraZoom(2.5), S_OK);
  ASSERT_EQ(capture->SetManageCameraAngle(c.manageAngle), S_OK);
  ASSERT_EQ(capture->SetManageCameraZoom(c.manageZoom), S_OK);
  QORI3DCamera_var camera;
  ASSERT_EQ(DAK()->GetCamera(camera.Out()), S_OK);
  EXPECT_EQ(Frame(camera)->GetViewAngle(), c.angle);
  EXPECT_EQ(Frame(camera)->GetZoom(), c.zoom);
}

// The rows show the two flags working independently. With angle 0 and zoom 1, the camera keeps its
// angle of 0.0 and takes the stored zoom of 2.5.
INSTANTIATE_TEST_SUITE_P(Flags, QOREDAKCaptureLightManage,
                         testing::Values(ManageCase{0, 0, 0.0, 1.0}, ManageCase{1, 0, 0.7, 1.0},
                                         ManageCase{0, 1, 0.0, 2.5}, ManageCase{4, 9, 0.7, 2.5}));

struct NullVectorCase {
  const char* name;
  QORMathVector direction, zenith;
};

class QOREDAKCaptureLightNullVector : public QOREDAKCaptureLightTest,
                                      public testing::WithParamInterface<NullVectorCase> {};

// A vector of length 0 cannot be brought to length 1, so neither getter can build a camera.
TEST_P(QOREDAKCaptureLightNullVector, GivesNoCameraAndLeavesTheCameraFlag) {
  const NullVectorCase& c = GetParam();
  StoreCamera(capture.get());
  // Overwrites the usable vectors from StoreCamera; the other camera data stay valid, so the null
  // vector is the one reason for the failure.
  ASSERT_EQ(capture->SetDirection(c.direction.x, c.direction.y, c.direction.z), S_OK);
  ASSERT_EQ(capture->SetZenith(c.zenith.x, c.zenith.y, c.zenith.z), S_OK);
  // A successful build would set this flag to 1, so the 5 must still be there at the end.
  ASSERT_EQ(KOV()->SetCameraFlag(5), S_OK);
  // A non-null preset that points to no object: the getter has to null it on failure without
  // touching what it points to.
  QORI3DCamera* camera = reinterpret_cast<QORI3DCamera*>(1);
  EXPECT_EQ(KOV()->GetCamera(&camera), E_FAIL);
  EXPECT_EQ(camera, nullptr);
  // Set again because the first getter has already nulled the pointer.
  camera = reinterpret_cast<QORI3DCamera*>(1);
  EXPECT_EQ(KOV()->GetEquivalentCamera(&camera), E_FAIL);
  EXPECT_EQ(camera, nullptr);
  unsigned char flag = 0;
  EXPECT_EQ(DAK()->GetCameraFlag(&flag), S_OK);
  EXPECT_EQ(flag, 5);
}

INSTANTIATE_TEST_SUITE_P(Vectors, QOREDAKCaptureLightNullVector,
                         testing::Values(NullVectorCase{"NullDirection", {0, 0, 0}, {0, 1, 0}},
                                         NullVectorCase{"NullZenith", {0, 0, -1}, {0, 0, 0}},
                                         NullVectorCase{"BothNull", {0, 0, 0}, {0, 0, 0}}),
                         [](const testing::TestParamInfo<NullVectorCase>& param) {
                           // Used as the test name suffix, so the case names must be unique and
                           // free of spaces.
                           return std::string(param.param.name);
                         });

TEST_F(QOREDAKCaptureLightTest, TheFlagsAreTheExtensionsOwn) {
  unsigned char flag = 9;
  EXPECT_EQ(KOV()->GetCaptureFlag(&flag), S_OK);
  EXPECT_EQ(flag, 0);
  // Written through one interface and read back through the other.
  EXPECT_EQ(DAK()->SetCaptureFlag(3), S_OK);
  EXPECT_EQ(KOV()->GetCaptureFlag(&flag), S_OK);
  EXPECT_EQ(flag, 3) << "one extension behind both interfaces";
  EXPECT_EQ(KOV()->GetCaptureFlag(nullptr), E_FAIL);
  EXPECT_EQ(KOV()->GetCameraFlag(&flag), S_OK);
  EXPECT_EQ(flag, 0);
  // The fixed answers of the unnamed slots.
  EXPECT_EQ(KOV()->Operation5(), E_NOTIMPL);
  EXPECT_EQ(KOV()->CaptureOperation7(), E_FAIL);
  EXPECT_EQ(KOV()->Operation33(), E_FAIL);
  EXPECT_EQ(KOV()->Operation34(), E_FAIL);
  EXPECT_EQ(KOV()->Operation35(), E_NOTIMPL);
  EXPECT_EQ(KOV()->Operation59(), S_OK);
  EXPECT_EQ(KOV()->Operation64(), E_NOTIMPL);
  EXPECT_EQ(DAK()->Operation7(), E_NOTIMPL);
  EXPECT_EQ(DAK()->Operation25(), E_NOTIMPL);
}

// --- What the capture shows -----------------------------------------------------------------------

TEST_F(QOREDAKCaptureLightTest, TheListsHoldWhatTheCaptureShowsInOrder) {
  auto first = AddItem<QORTestAnnotation>("Datum.A");
  // This annotation does not answer QORIDAKComponent. The capture accepts it, but GetDAKs must
  // leave it out and keep the order of the other two.
  auto plain = AddItem<QORTestPlainAnnotation>("Plain");
  auto second = AddItem<QORTestAnnotation>("Datum.B");
  // The three handles have different types, so the element type is spelled out to convert them to
  // base pointers.
  for (QORBaseUnknown* a : std::initializer_list<QORBaseUnknown*>{first.get(), plain.get(), second.get()})
    ASSERT_EQ(capture->AddDAK(a), S_OK);
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(view.get())->SetName(QORUnicodeString("View.1")), S_OK);
  ASSERT_EQ(capture->AddDAKView(view.get()), S_OK);
  QORIDAKLightCG_var geometry;
  ASSERT_EQ(container->CreateLightCG(geometry.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(geometry.get())->SetName(QORUnicodeString("Plane.1")), S_OK);
  ASSERT_EQ(capture->AddDAKCG(geometry.get()), S_OK);
  auto sub = NewCapture();
  ASSERT_EQ(capture->AddDAKCapture(sub.get()), S_OK);

  QORIDAKList_var annotations;
  ASSERT_EQ(KOV()->GetDAKs(annotations.Out()), S_OK);
  EXPECT_EQ(QORTestNames(annotations.get()), (std::vector<std::string>{"Datum.A", "Datum.B"}));
  QORIDAKViewList_var views;
  ASSERT_EQ(DAK()->GetViews(views.Out()), S_OK);
  EXPECT_EQ(QORTestNames(views.get()), std::vector<std::string>{"View.1"});
  QORIUnknownList_var geometries;
  ASSERT_EQ(KOV()->GetGeometries(geometries.Out()), S_OK);
  EXPECT_EQ(QORTestNames(geometries.get()), std::vector<std::string>{"Plane.1"});
  QORIDAKCaptureList_var captures;
  ASSERT_EQ(KOV()->GetSubCaptures(captures.Out()), S_OK);
  // The name comes from NewCapture, which names the sub-capture like its parent.
  EXPECT_EQ(QORTestNames(captures.get()), std::vector<std::string>{"Capture.1"});
}

TEST_F(QOREDAKCaptureLightTest, AListPassedInIsReleasedAndThePointerNulled) {
  // The getter takes the reference it is handed: the lists go in the calls.
  const auto kov = KOV();
  // Both handles are taken before the count below, so whatever they keep alive is already part of
  // it.
  const auto dak = DAK();
  const long before = QORTestLeakGate::Live();
  QORIDAKViewList_var mine;
  ASSERT_EQ(QORCreateQORIDAKViewList(mine.Out()), S_OK);
  // Detach gives up the handle's reference without releasing it. If the handle kept it, the list
  // would be released twice, once by the getter and once by the handle.
  QORIDAKViewList* passed = mine.Detach();
  // The new capture holds no view list, so the call fails, and even then the list passed in has to
  // be released.
  EXPECT_EQ(kov->GetViews(&passed), E_FAIL);
  EXPECT_EQ(passed, nullptr);
  EXPECT_EQ(QORTestLeakGate::Live(), before) << "the view list passed in went";
  QORIDAKList_var annotations;
  ASSERT_EQ(QORCreateQORIDAKList(annotations.Out()), S_OK);
  QORIDAKList* passedList = annotations.Detach();
  EXPECT_EQ(dak->GetDAKs(&passedList), E_FAIL);
  EXPECT_EQ(passedList, nullptr);
  EXPECT_EQ(QORTestLeakGate::Live(), before) << "the list passed in went";
  EXPECT_EQ(KOV()->GetDAKs(nullptr), E_FAIL);
}

// A kind of which the kernel holds no list (none was ever set) gives no list and a failure; a list
// that is set but empty gives a new, empty list and success. Each getter, both ways.
TEST_F(QOREDAKCaptureLightTest, NoKernelListGivesNoListAndAnEmptyOneAnEmptyList) {
  // What a getter answers: its result and the number of items, -1 for no list.
  using Answer = std::pair<HRESULT, int>;
  // Turns a result and a list of any of the four kinds into one comparable pair, and releases the
  // list so that no reading leaves a reference behind.
  auto answer = [](HRESULT hr, auto* list) {
    const Answer a{hr, list ? list->Count() : -1};
    if (list) list->Release();
    return a;
  };
  struct Getter {
    const char* name;
    // The kernel method that sets an empty list of the kind this getter reads.
    HRESULT (QORIDAKLightCapture::*init)();
    std::function<Answer()> read;
  };
  // The lambdas capture by reference, so they read whichever capture the fixture member holds when
  // they run, including the new one made for each row below.
  const Getter getters[] = {
      {"KOV GetDAKs", &QORIDAKLightCapture::InitDAKs,
       [&] {
         QORIDAKList* list = nullptr;
         const HRESULT hr = KOV()->GetDAKs(&list);
         return answer(hr, list);
       }},
      {"DAK GetDAKs", &QORIDAKLightCapture::InitDAKs,
       [&] {
         QORIDAKList* list = nullptr;
         const HRESULT hr = DAK()->GetDAKs(&list);
         return answer(hr, list);
       }},
      {"KOV GetViews", &QORIDAKLightCapture::InitDAKViews,
       [&] {
         QORIDAKViewList* list = nullptr;
         const HRESULT hr = KOV()->GetViews(&list);
         return answer(hr, list);
       }},
      {"DAK GetViews", &QORIDAKLightCapture::InitDAKViews,
       [&] {
         QORIDAKViewList* list = nullptr;
         const HRESULT hr = DAK()->GetViews(&list);
         return answer(hr, list);
       }},
      {"GetGeometries", &QORIDAKLightCapture::InitDAKCGs,
       [&] {
         QORIUnknownList* list = nullptr;
         const HRESULT hr = KOV()->GetGeometries(&list);
         return answer(hr, list);
       }},
      {"DAK GetGeometries", &QORIDAKLightCapture::InitDAKCGs,
       [&] {
         QORIUnknownList* list = nullptr;
         const HRESULT hr = DAK()->GetGeometries(&list);
         return answer(hr, list);
       }},
      {"GetSubCaptures", &QORIDAKLightCapture::InitDAKCaptures,
       [&] {
         QORIDAKCaptureList* list = nullptr;
         const HRESULT hr = KOV()->GetSubCaptures(&list);
         return answer(hr, list);
       }},
  };
  for (const Getter& getter : getters) {
    SCOPED_TRACE(getter.name);
    // Needs a new capture per row, because two rows share an init method. The list set for the
    // first would otherwise still be there when the second expects none.
    capture = NewCapture();
    EXPECT_EQ(getter.read(), (Answer{E_FAIL, -1}));
    ASSERT_EQ((capture.get()->*getter.init)(), S_OK);
    EXPECT_EQ(getter.read(), (Answer{S_OK, 0}));
  }
  // A list that cannot be read gives no list, like one that is not there.
  auto a = AddItem<QORTestAnnotation>("Datum.A");
  ASSERT_EQ(capture->AddDAK(a.get()), S_OK);
  // The list exists and has an item, so the failure below comes from the read alone.
  QORTestFail(capture.get(), "GetDAKs");
  QORIDAKList* annotations = nullptr;
  EXPECT_EQ(KOV()->GetDAKs(&annotations), E_FAIL);
  EXPECT_EQ(annotations, nullptr);
}

TEST_F(QOREDAKCaptureLightTest, TheActiveViewAndTheSet) {
  QORIDAKView* none = reinterpret_cast<QORIDAKView*>(1);
  // No view has been made active yet, so the getter fails and clears the preset pointer.
  EXPECT_EQ(KOV()->GetActiveView(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  ASSERT_EQ(capture->SetActiveView(view.get()), S_OK);
  QORIDAKView_var active;
  ASSERT_EQ(DAK()->GetActiveView(active.Out()), S_OK);
  // IsEqual compares object identity, which holds across interfaces where comparing raw pointers
  // might not.
  EXPECT_TRUE(active->IsEqual(view.get()));

  QORIKOVSet_var kovSet;
  ASSERT_EQ(KOV()->GetSet(kovSet.Out()), S_OK);
  EXPECT_TRUE(kovSet->IsEqual(set.get()));
  QORIDAKSet_var dakSet;
  ASSERT_EQ(DAK()->GetSet(dakSet.Out()), S_OK);
  EXPECT_TRUE(dakSet->IsEqual(set.get()));
  // Makes the capture unable to name its set, so GetSet has nothing to hand out and must null the
  // pointer.
  QORTestFail(capture.get(), "GetLightSet");
  QORIDAKSet* noSet = reinterpret_cast<QORIDAKSet*>(1);
  EXPECT_EQ(DAK()->GetSet(&noSet), E_FAIL);
  EXPECT_EQ(noSet, nullptr);
}

struct StateCase {
  std::optional<int> kernel;  // nullopt: the read fails
  CATBoolean expected;        // from a preset of 0
};

class QOREDAKCaptureLightState : public QOREDAKCaptureLightTest, public testing::WithParamInterface<StateCase> {};

TEST_P(QOREDAKCaptureLightState, IsRaisedByANonZeroKernelValueAndNeverLowered) {
  const StateCase& c = GetParam();
  // A given value goes into both kernel fields, so one row checks the active view state and the
  // clipping plane together.
  if (c.kernel) {
    ASSERT_EQ(capture->SetActiveViewState(*c.kernel), S_OK);
    ASSERT_EQ(capture->SetClippingPlane(*c.kernel), S_OK);
  } else {
    // Even when the kernel read fails, the getters below answer S_OK and leave the output as it
    // was.
    QORTestFail(capture.get(), "GetActiveViewState");
    QORTestFail(capture.get(), "GetClippingPlane");
  }
  CATBoolean state = 0;
  CATBoolean clipping = 0;
  EXPECT_EQ(KOV()->GetActiveViewState(&state), S_OK);
  EXPECT_EQ(DAK()->GetClippingPlane(&clipping), S_OK);
  EXPECT_EQ(state, c.expected);
  EXPECT_EQ(clipping, c.expected);
  // With a kernel value of 0 the getter does not write 0, so the 1 stays. A caller who wants the
  // plain state has to start from 0.
  CATBoolean preset = 1;
  EXPECT_EQ(KOV()->GetClippingPlane(&preset), S_OK);
  EXPECT_EQ(preset, 1) << "the caller's preset stays";
}

// Values of 5 and -1 both come out as 1: a non-zero value counts as true and is not passed on as
// it is.
INSTANTIATE_TEST_SUITE_P(Values, QOREDAKCaptureLightState,
                         testing::Values(StateCase{0, 0}, StateCase{1, 1}, StateCase{5, 1}, StateCase{-1, 1},
                                         StateCase{std::nullopt, 0}));

// --- Pass-through values and the reported ones ---------------------------------------------------------

TEST_F(QOREDAKCaptureLightTest, PassThroughValuesReachTheKernel) {
  EXPECT_EQ(KOV()->SetAttributes(u"visible texts"), S_OK);
  char16_t* text = nullptr;
  ASSERT_EQ(DAK()->GetAttributes(&text), S_OK);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(QORUnicodeString(text), QORUnicodeString("visible texts"));
  // The getter returns a C string that now belongs to the caller and must be released with free,
  // not delete.
  std::free(text);
  EXPECT_EQ(KOV()->SetViewMode(3), S_OK);
  int mode = 0;
  // Read from the kernel object directly, which shows that the setter reached it and did not store
  // the value in the extension.
  EXPECT_EQ(capture->GetViewMode(&mode), S_OK);
  EXPECT_EQ(mode, 3);
  EXPECT_EQ(KOV()->SetManageViewMode(1), S_OK);
  unsigned char manage = 0;
  EXPECT_EQ(KOV()->GetManageViewMode(&manage), S_OK);
  EXPECT_EQ(manage, 1);
  // The kernel's own result, failure included.
  EXPECT_EQ(KOV()->GetViewMode(nullptr), E_INVALIDARG);
  QORTestFail(capture.get(), "SetViewMode");
  EXPECT_EQ(KOV()->SetViewMode(4), E_FAIL);
  // Has the late type of a capture, and so answers the capture interface, but has no kernel
  // capture behind it.
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightCapture");
  EXPECT_EQ(KOV(hollow.get())->GetViewMode(&mode), E_FAIL);
  EXPECT_EQ(KOV(hollow.get())->SetAttributes(u"x"), E_FAIL);
}

TEST_F(QOREDAKCaptureLightTest, ExternalLinksSupportIsFalseUnlessTheKernelSaysSo) {
  QORTestLogCapture log;
  // Starts at 1, so the 0 below must have been written.
  CATBoolean supported = 1;
  EXPECT_EQ(KOV()->Is3DShapeExternalLinksSupported(&supported), S_OK);
  EXPECT_EQ(supported, 0);
  ASSERT_EQ(capture->Set3DShapeExternalLinksSupported(1), S_OK);
  EXPECT_EQ(KOV()->Is3DShapeExternalLinksSupported(&supported), S_OK);
  EXPECT_EQ(supported, 1);
  EXPECT_TRUE(log.Reports().empty());

  // A null output is answered with E_UNEXPECTED and a report in the log, unlike the plain E_FAIL
  // of most getters here.
  EXPECT_EQ(KOV()->Is3DShapeExternalLinksSupported(nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  log.Clear();
  QORTestFail(capture.get(), "Check3DShapeExternalLinksSupported");
  // Raised again so that the 0 after the failing call is seen to be written by it.
  supported = 1;
  EXPECT_EQ(KOV()->Is3DShapeExternalLinksSupported(&supported), E_UNEXPECTED);
  EXPECT_EQ(supported, 0);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  log.Clear();
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightCapture");
  EXPECT_EQ(KOV(hollow.get())->Is3DShapeExternalLinksSupported(&supported), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST_F(QOREDAKCaptureLightTest, TheFavoriteContextIsTheKernelByteWithTheKernelsResult) {
  QORTestLogCapture log;
  CATBoolean manage = 1;
  EXPECT_EQ(KOV()->GetManageFavoriteContext(&manage), S_OK);
  EXPECT_EQ(manage, 0);
  // The stored byte 2 reads back as 1, because the output is a plain yes or no.
  ASSERT_EQ(capture->SetManageFavoriteContext(2), S_OK);
  EXPECT_EQ(KOV()->GetManageFavoriteContext(&manage), S_OK);
  EXPECT_EQ(manage, 1);
  // A null output pointer is accepted here, whereas the external links query above answers
  // E_UNEXPECTED for it.
  EXPECT_EQ(KOV()->GetManageFavoriteContext(nullptr), S_OK);
  QORTestFail(capture.get(), "GetManageFavoriteContext");
  // The output still holds 1 from the read above, so this checks both that the kernel's failure is
  // passed on and that the output is cleared.
  EXPECT_EQ(KOV()->GetManageFavoriteContext(&manage), E_FAIL);
  EXPECT_EQ(manage, 0);
  // A failure of the kernel itself is not logged; the missing kernel object below is.
  EXPECT_TRUE(log.Reports().empty());
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightCapture");
  EXPECT_EQ(KOV(hollow.get())->GetManageFavoriteContext(&manage), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
}

TEST_F(QOREDAKCaptureLightTest, TheContextTypeGoesToAndComesFromTheKernel) {
  QORTestLogCapture log;
  EXPECT_EQ(KOV()->SetContextType(3), S_OK);
  unsigned int type = 0;
  EXPECT_EQ(KOV()->GetContextType(&type), S_OK);
  EXPECT_EQ(type, 3u);
  EXPECT_TRUE(log.Reports().empty());

  QORTestFail(capture.get(), "GetContextType");
  QORTestFail(capture.get(), "SetContextType");
  // The preset must survive the failing read, in contrast to the two queries above, which clear
  // their output.
  type = 8;
  EXPECT_EQ(KOV()->GetContextType(&type), E_UNEXPECTED);
  EXPECT_EQ(type, 8u);
  EXPECT_EQ(KOV()->SetContextType(1), E_UNEXPECTED);
  // One report for each of the two failing calls.
  EXPECT_EQ(log.Reports().size(), 2u);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  log.Clear();
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightCapture");
  EXPECT_EQ(KOV(hollow.get())->SetContextType(1), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QOREDAKCaptureLightLifetimeTest, TheCameraGoesWithTheCapture) {
  // The camera kept beside the capture holds no reference to it: capture and extension go with the
  // last handle, and the extension lets its camera go as it goes. The probe representations of the
  // capture and the set count their ends; the camera's last reference is then ours, and the count
  // of live objects shows that nothing else is left.
  const long before = QORTestLeakGate::Live();
  // Made by hand and without the fixture, whose own handles would keep the container and set alive
  // past the points where the counts are checked.
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  QORIDAKLightCapture_var capture;
  ASSERT_EQ(container->CreateLightCapture(capture.Out(), set), S_OK);
  // Without a non-null direction and zenith no camera would be built, and the test needs one that
  // is kept.
  ASSERT_EQ(capture->SetDirection(0, 0, 1), S_OK);
  ASSERT_EQ(capture->SetZenith(0, 1, 0), S_OK);
  // Declared in the test's own scope because the probes write to it when the capture and the set
  // end.
  int ends = 0;
  QORTestGiveProbe(capture.get(), &ends);
  QORTestGiveProbe(set.get(), &ends);
  QORI3DCamera_var camera;
  // The queried interface is a temporary and is released at the end of this statement, so it does
  // not hold the capture any longer.
  ASSERT_EQ(QORQuery<QORIKOVCapture>(capture.get())->GetCamera(camera.Out()), S_OK);
  // Kept as a raw reference so that the result of the last Release can be read below; a handle
  // would drop that number.
  QORI3DCamera* kept = camera.Detach();
  capture = nullptr;
  EXPECT_EQ(ends, 0) << "the set still holds its capture";
  set = nullptr;
  EXPECT_EQ(ends, 2) << "the capture and its set went";
  // Release returns the references that are left, so 0 means that this one was the last and the
  // extension's own was already gone.
  EXPECT_EQ(kept->Release(), 0u) << "the extension let its camera go";
  // The container has to go before the count, since it was made after the starting value was
  // taken.
  container = nullptr;
  EXPECT_EQ(QORTestLeakGate::Live(), before) << "the capture's extensions went with it";
}

}  // namespace
