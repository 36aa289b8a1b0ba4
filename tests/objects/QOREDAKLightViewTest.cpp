// Light views answering the view interfaces of a full view: the set, annotations, active-view test,
// plane and type (QORIDAKView), compounding views, inversion and clipping profile
// (QORIDAKExtractionView), the plane seen normal to (QORIPlaneForNormalView) and the extraction
// view condition, read from the kernel view.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "QOREDAKExtractionViewLight.h"
#include "QORLightKernelTestSupport.h"
#include "QORTestLeakGate.h"
#include "QORTestLightObjects.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKExtractionView.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIPlaneForNormalView.h"
#include "lightkernel/QORDAKLightView.h"
#include "lightkernel/QORLightRawDoubleList.h"
#include "math/QORMathPlane.h"

namespace {

using QORTestAnnotation = QORTestLightItem<QORLightListKind::DAK, QORIDAKComponent>;
using QORTestPlainAnnotation = QORTestLightItem<QORLightListKind::DAK>;

// std::to_string prints six decimals, so two vectors whose components differ by less than about
// 1e-6 can look the same in Near's failure message.
std::string Text(const QORMathVector& v) {
  return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
}

// Compares by the sum of the three absolute component differences, for values that went through a
// normalization and may be off by rounding. A NaN component makes the sum NaN, the test against
// 1e-12 false, and so the result a failure.
testing::AssertionResult Near(const QORMathVector& a, const QORMathVector& b) {
  const double d = std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
  if (d < 1e-12) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Text(a) << " is not " << Text(b);
}

// A kernel view whose profile is any list of doubles (stored forms may end on a partial point).
class QORTestProfileView final : public QORDAKLightView {
 public:
  // A negative count means no list at all, while 0 gives a list that exists but is empty. The
  // values count up from 0, so whole point p, counted from 1, holds 3(p-1), 3(p-1)+1 and 3(p-1)+2,
  // which lets a test tell where each double came from.
  explicit QORTestProfileView(int doubles) : m_hasList(doubles >= 0) {
    for (int i = 0; i < doubles; ++i) m_points.Append(i);
  }
  // A missing list is reported as S_OK with a null pointer, so a caller has to look at the pointer
  // and not just at the result. The pointer handed out is the address of a member and is good only
  // as long as this view lives.
  HRESULT GetPoints(const QORLightRawDoubleList** points) override {
    if (!points) return E_INVALIDARG;
    *points = m_hasList ? &m_points : nullptr;
    return S_OK;
  }

 private:
  bool m_hasList;
  QORLightRawDoubleList m_points;
  // Private, so code outside the class can neither declare one as a local variable nor delete it
  // through this type.
  ~QORTestProfileView() override = default;
};

class QOREDAKLightViewTest : public QORTestLightObjectsFixture {
 protected:
  // The base SetUp runs first because NewView needs the container and the set that come with the
  // base fixture.
  void SetUp() override {
    QORTestLightObjectsFixture::SetUp();
    view = NewView("View.1");
  }

  // Uses EXPECT and not ASSERT because the gtest ASSERT macros return without a value and so only
  // compile in functions returning void.
  QORIDAKLightView_var NewView(const char* name) {
    QORIDAKLightView_var made;
    EXPECT_EQ(container->CreateLightView(made.Out(), set), S_OK);
    EXPECT_EQ(QORQuery<QORIDAKLightObject>(made.get())->SetName(QORUnicodeString(name)), S_OK);
    return made;
  }

  template <class I>
  QORVar<I> As(QORBaseUnknown* object = nullptr) {
    auto answered = QORVar<I>::CastTo(object ? object : view.get());
    EXPECT_TRUE(answered);
    return answered;
  }

  QORIDAKLightView_var view;
};

// --- Plane --------------------------------------------------------------------------------------

struct PlaneCase {
  // Becomes the suffix of the test name, so it must be unique among the cases and hold only
  // characters gtest accepts there.
  const char* name;
  // What is stored in the view. An all-zero second direction stands for a view that has none.
  QORMathVector normal, second;
  // What the plane must give back. The first and second directions are compared only when a second
  // direction was stored; the normal is compared in each case and has unit length.
  QORMathVector first, expectedSecond, expectedNormal;
};

class QOREDAKLightViewPlane : public QOREDAKLightViewTest, public testing::WithParamInterface<PlaneCase> {};

// With a second direction stored, the first one is the cross product second x normal. For
// FrontPlane that is (0,1,0) x (0,0,1) = (1,0,0). Neither direction is normalized:
// LongSecondDirection stores (0,2,0) and gets (2,0,0) and (0,2,0) back, while the plane's normal
// is still (0,0,1).
TEST_P(QOREDAKLightViewPlane, IsRebuiltFromTheStoredOriginNormalAndSecondDirection) {
  const PlaneCase& c = GetParam();
  ASSERT_EQ(view->SetPlaneOrigin(1, 2, 3), S_OK);
  ASSERT_EQ(view->SetPlaneNormal(c.normal.x, c.normal.y, c.normal.z), S_OK);
  ASSERT_EQ(view->SetSecondPlaneDirect(c.second.x, c.second.y, c.second.z), S_OK);
  QORMathPlane* raw = nullptr;
  ASSERT_EQ(As<QORIDAKView>()->GetPlane(&raw), S_OK);
  // The caller owns the plane it receives. It is wrapped before the next assertion so that no
  // early return can leave it behind.
  const std::unique_ptr<QORMathPlane> plane(raw);
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->GetOrigin(), (QORMathPoint{1, 2, 3}));
  EXPECT_TRUE(Near(plane->GetNormal(), c.expectedNormal));
  // Without a second direction the choice of axes within the plane is left open, so only zero dot
  // products with the unit normal are required. For the slanted case (0,3,4) has length 5, which
  // gives the normal (0,0.6,0.8).
  if (c.second == QORMathVector{}) {
    // Built from origin and normal: its directions are perpendicular to the normal.
    const QORMathVector n = c.normal.Normalized();
    const QORMathVector f = plane->GetFirstDirection();
    const QORMathVector s = plane->GetSecondDirection();
    EXPECT_NEAR(f.x * n.x + f.y * n.y + f.z * n.z, 0.0, 1e-12);
    EXPECT_NEAR(s.x * n.x + s.y * n.y + s.z * n.z, 0.0, 1e-12);
  } else {
    EXPECT_EQ(plane->GetFirstDirection(), c.first) << "second direction x normal";
    EXPECT_EQ(plane->GetSecondDirection(), c.expectedSecond);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Planes, QOREDAKLightViewPlane,
    testing::Values(PlaneCase{"NoSecondDirection", {0, 0, 2}, {0, 0, 0}, {}, {}, {0, 0, 1}},
                    PlaneCase{"NoSecondDirectionSlanted", {0, 3, 4}, {0, 0, 0}, {}, {}, {0, 0.6, 0.8}},
                    PlaneCase{"FrontPlane", {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                    PlaneCase{"SidePlane", {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
                    PlaneCase{"LongSecondDirection", {0, 0, 1}, {0, 2, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 1}}),
    [](const testing::TestParamInfo<PlaneCase>& param) { return std::string(param.param.name); });

// Each value is read on its own: an unreadable origin becomes (0,0,0), and an unreadable second
// direction becomes the zero vector, which leads to the plane built from origin and normal. The
// call still succeeds and the readable normal is kept.
TEST_F(QOREDAKLightViewTest, APlaneValueThatCannotBeReadCountsAsNull) {
  ASSERT_EQ(view->SetPlaneOrigin(1, 2, 3), S_OK);
  ASSERT_EQ(view->SetPlaneNormal(0, 0, 1), S_OK);
  ASSERT_EQ(view->SetSecondPlaneDirect(0, 1, 0), S_OK);
  // Makes the named kernel method fail on this object from here on; what was stored before stays
  // stored but can no longer be read.
  QORTestFail(view.get(), "GetPlaneOrigin");
  QORTestFail(view.get(), "GetSecondPlaneDirect");
  QORMathPlane* raw = nullptr;
  ASSERT_EQ(As<QORIDAKView>()->GetPlane(&raw), S_OK);
  const std::unique_ptr<QORMathPlane> plane(raw);
  EXPECT_EQ(plane->GetOrigin(), QORMathPoint{});
  EXPECT_TRUE(Near(plane->GetNormal(), QORMathVector{0, 0, 1}));
  EXPECT_EQ(As<QORIDAKView>()->GetPlane(nullptr), E_FAIL);
}

TEST_F(QOREDAKLightViewTest, TheNormalViewPlaneIsTheViewsPlane) {
  ASSERT_EQ(view->SetPlaneOrigin(4, 5, 6), S_OK);
  ASSERT_EQ(view->SetPlaneNormal(0, 0, 1), S_OK);
  ASSERT_EQ(view->SetSecondPlaneDirect(0, 1, 0), S_OK);
  auto normalView = As<QORIPlaneForNormalView>();
  // Starts with an origin and directions that differ from the view's, so the checks below can only
  // pass if the call writes the plane.
  QORMathPlane plane(QORMathPoint{9, 9, 9}, QORMathVector{0, 1, 0}, QORMathVector{0, 0, 1});
  normalView->GetPlane(plane);
  EXPECT_EQ(plane.GetOrigin(), (QORMathPoint{4, 5, 6}));
  EXPECT_EQ(plane.GetFirstDirection(), (QORMathVector{1, 0, 0}));
  QORMathPoint origin{7, 7, 7};
  QORMathVector normal{7, 7, 7};
  normalView->GetOriginAndNormal(origin, normal);
  EXPECT_EQ(origin, (QORMathPoint{4, 5, 6}));
  EXPECT_EQ(normal, (QORMathVector{0, 0, 1}));
}

TEST_F(QOREDAKLightViewTest, AViewWithoutPlaneLeavesTheNormalViewPlaneAndGivesTheDefaultOne) {
  // An object of the light view's late type that holds no kernel view: its QORIDAKView gives no plane.
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightView");
  // A non-null marker that is never dereferenced: finding null afterwards proves that the failing
  // call cleared the output itself.
  QORMathPlane* none = reinterpret_cast<QORMathPlane*>(1);
  EXPECT_EQ(As<QORIDAKView>(hollow.get())->GetPlane(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
  auto normalView = As<QORIPlaneForNormalView>(hollow.get());
  QORMathPlane plane(QORMathPoint{9, 9, 9}, QORMathVector{0, 1, 0}, QORMathVector{0, 0, 1});
  normalView->GetPlane(plane);
  EXPECT_EQ(plane.GetOrigin(), (QORMathPoint{9, 9, 9}));
  QORMathPoint origin{7, 7, 7};
  QORMathVector normal{7, 7, 7};
  // Unlike GetPlane, which leaves the caller's plane alone, this call overwrites both arguments
  // even when there is no plane: (7,7,7) turns into the origin (0,0,0) and the normal (0,0,1).
  normalView->GetOriginAndNormal(origin, normal);
  EXPECT_EQ(origin, QORMathPoint{});
  EXPECT_EQ(normal, (QORMathVector{0, 0, 1}));
}

// --- Annotations, set, type, active view ----------------------------------------------------------

TEST_F(QOREDAKLightViewTest, AViewWithoutAnnotationsGivesANewEmptyList) {
  QORIDAKList_var list;
  ASSERT_EQ(As<QORIDAKView>()->GetDAKs(list.Out()), S_OK);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Count(), 0);
  EXPECT_EQ(As<QORIDAKView>()->GetDAKs(nullptr), E_FAIL);
}

TEST_F(QOREDAKLightViewTest, TheAnnotationsGoInFrontOfWhatTheListHeld) {
  auto first = AddItem<QORTestAnnotation>("Datum.A");
  auto plain = AddItem<QORTestPlainAnnotation>("Plain");
  auto second = AddItem<QORTestAnnotation>("Datum.B");
  ASSERT_EQ(view->AddDAK(first.get()), S_OK);
  // This item does not offer QORIDAKComponent, so GetDAKs has to pass over it. The view holds
  // three annotations, and the list read below has two.
  ASSERT_EQ(view->AddDAK(plain.get()), S_OK);
  ASSERT_EQ(view->AddDAK(second.get()), S_OK);
  QORIDAKList_var list;
  ASSERT_EQ(As<QORIDAKView>()->GetDAKs(list.Out()), S_OK);
  EXPECT_EQ(QORTestNames(list.get()), (std::vector<std::string>{"Datum.A", "Datum.B"}));
  // A list that already holds an item of its own: the view's annotations go before it, in order.
  QORIDAKList_var held;
  ASSERT_EQ(QORCreateQORIDAKList(held.Out()), S_OK);
  auto old = AddItem<QORTestAnnotation>("Old");
  ASSERT_EQ(held->Add(QORQuery<QORIDAKComponent>(old.get()), 0), S_OK);
  // The argument works both ways: a null list asks for a new one, as in the call above, and a
  // non-null list is filled in place. The copy lets the test see whether the pointer was
  // exchanged.
  QORIDAKList* passed = held.get();
  ASSERT_EQ(As<QORIDAKView>()->GetDAKs(&passed), S_OK);
  EXPECT_EQ(passed, held.get()) << "the caller's list is filled, not replaced";
  EXPECT_EQ(QORTestNames(held.get()), (std::vector<std::string>{"Datum.A", "Datum.B", "Old"}));

  // An annotation list that cannot be read is treated like an empty one: the call still returns
  // S_OK and gives a list without items.
  QORTestFail(view.get(), "GetDAKList");
  QORIDAKList_var unread;
  EXPECT_EQ(As<QORIDAKView>()->GetDAKs(unread.Out()), S_OK);
  EXPECT_EQ(QORTestNames(unread.get()), std::vector<std::string>{});
}

// The split between E_NOTIMPL and E_FAIL follows no rule visible from the names, so each code is
// pinned separately. Merging them into one answer would change what callers see.
TEST_F(QOREDAKLightViewTest, TheUnnamedOperationsGiveTheirFixedAnswers) {
  auto v = As<QORIDAKView>();
  QORIDAKViewDefinition* definition = nullptr;
  EXPECT_EQ(v->GetViewDefinition(&definition), E_NOTIMPL);
  EXPECT_EQ(v->Operation5(), E_NOTIMPL);
  EXPECT_EQ(v->Operation6(), E_FAIL);
  EXPECT_EQ(v->Operation7(), E_NOTIMPL);
  EXPECT_EQ(v->Operation8(), E_NOTIMPL);
  EXPECT_EQ(v->Operation11(), E_FAIL);
  EXPECT_EQ(v->Operation12(), E_FAIL);
  EXPECT_EQ(v->Operation13(), E_NOTIMPL);
  EXPECT_EQ(v->Operation15(), E_NOTIMPL);
  auto x = As<QORIDAKExtractionView>();
  for (HRESULT hr : {x->Operation2(), x->Operation6(), x->Operation9(), x->Operation11()}) EXPECT_EQ(hr, E_NOTIMPL);
}

TEST_F(QOREDAKLightViewTest, TheSetIsTheOwningLightSet) {
  QORIDAKSet_var owner;
  ASSERT_EQ(As<QORIDAKView>()->GetSet(owner.Out()), S_OK);
  // Compared with IsEqual because the two handles are of different interface types, whose pointers
  // need not have the same address even for one object.
  EXPECT_TRUE(owner->IsEqual(set.get()));
  EXPECT_EQ(As<QORIDAKView>()->GetSet(nullptr), E_FAIL);

  // The set has no fallback value, unlike the annotations: if it cannot be read, the call fails
  // and the output is cleared to null.
  QORTestFail(view.get(), "GetLightSet");
  QORIDAKSet* none = reinterpret_cast<QORIDAKSet*>(1);
  EXPECT_EQ(As<QORIDAKView>()->GetSet(&none), E_FAIL);
  EXPECT_EQ(none, nullptr);
}

struct TypeCase {
  std::optional<unsigned short> code;  // nullopt: the code cannot be read
  int type;
};

class QOREDAKLightViewType : public QOREDAKLightViewTest, public testing::WithParamInterface<TypeCase> {};

// Codes 1, 2 and 3 give 0, 1 and 2. Anything else gives 0, so code 4 does not become 3 and code 0
// does not become -1. An unreadable code also gives 0 with S_OK, which means a result of 0 does
// not prove that the stored code was 1.
TEST_P(QOREDAKLightViewType, IsTheTypeCodeLessOneForTheThreeViewCodes) {
  const TypeCase& c = GetParam();
  auto light = QORQuery<QORIDAKLightObject>(view.get());
  if (c.code)
    ASSERT_EQ(light->SetType(*c.code), S_OK);
  else
    QORTestFail(view.get(), "GetType");
  // A value no case expects, so a call that returned S_OK without writing would be noticed.
  int type = -7;
  EXPECT_EQ(As<QORIDAKView>()->GetViewType(&type), S_OK);
  EXPECT_EQ(type, c.type);
}

INSTANTIATE_TEST_SUITE_P(Codes, QOREDAKLightViewType,
                         testing::Values(TypeCase{1, 0}, TypeCase{2, 1}, TypeCase{3, 2}, TypeCase{4, 0}, TypeCase{0, 0},
                                         TypeCase{66, 0}, TypeCase{std::nullopt, 0}));

TEST_F(QOREDAKLightViewTest, OnlyTheSetsActiveViewSaysItIsActive) {
  auto other = NewView("View.2");
  auto setItf = QORQuery<QORIDAKSet>(set.get());
  ASSERT_EQ(setItf->SetActiveView(As<QORIDAKView>(other.get())), S_OK);
  // Neither 0 nor 1, so the test can tell a value left alone from one that was written. Callers
  // must set it to 0 before the call, since an inactive view does not do it for them.
  CATBoolean active = 5;
  EXPECT_EQ(As<QORIDAKView>()->IsActiveView(&active), S_OK);
  EXPECT_EQ(active, 5) << "never written false";
  EXPECT_EQ(As<QORIDAKView>(other.get())->IsActiveView(&active), S_OK);
  EXPECT_EQ(active, 1);

  // No active view, or no set to ask: the value stays as the caller set it.
  ASSERT_EQ(setItf->SetActiveView(As<QORIDAKView>()), S_OK);
  QORTestFail(view.get(), "GetLightSet");
  active = 0;
  EXPECT_EQ(As<QORIDAKView>()->IsActiveView(&active), S_OK);
  EXPECT_EQ(active, 0);
  // With the set unreadable, a null output pointer is still answered with S_OK, whereas
  // GetViewType answers null with E_FAIL.
  EXPECT_EQ(As<QORIDAKView>()->IsActiveView(nullptr), S_OK);
  EXPECT_EQ(As<QORIDAKView>()->GetViewType(nullptr), E_FAIL);
}

// --- Extraction view --------------------------------------------------------------------------------

TEST_F(QOREDAKLightViewTest, TheCompoundingViewsAreListedInOrder) {
  auto section = As<QORIDAKExtractionView>();
  QORIDAKViewList_var list;
  ASSERT_EQ(section->GetCompoundingViews(list.Out()), S_OK);
  EXPECT_EQ(QORTestNames(list.get()), std::vector<std::string>{});
  auto second = NewView("View.2");
  auto third = NewView("View.3");
  ASSERT_EQ(view->AddCompoundingView(second.get()), S_OK);
  ASSERT_EQ(view->AddCompoundingView(third.get()), S_OK);
  QORIDAKViewList_var views;
  ASSERT_EQ(section->GetCompoundingViews(views.Out()), S_OK);
  EXPECT_EQ(QORTestNames(views.get()), (std::vector<std::string>{"View.2", "View.3"}));
  EXPECT_EQ(section->GetCompoundingViews(nullptr), E_FAIL);
  // An unreadable list of compounding views gives S_OK and an empty list, just as GetDAKs does for
  // annotations, so the result code does not tell the two situations apart.
  QORTestFail(view.get(), "GetCompoundingViews");
  QORIDAKViewList_var unread;
  EXPECT_EQ(section->GetCompoundingViews(unread.Out()), S_OK);
  EXPECT_EQ(QORTestNames(unread.get()), std::vector<std::string>{});
}

// The stored number is compared with exactly 1 and not tested for being non-zero, so 2 and -1 both
// count as not inverted.
TEST_F(QOREDAKLightViewTest, OnlyAnInversionOfOneIsInverted) {
  auto section = As<QORIDAKExtractionView>();
  for (const auto& [stored, expected] : {std::pair{1, 1}, std::pair{0, 0}, std::pair{2, 0}, std::pair{-1, 0}}) {
    ASSERT_EQ(view->SetInverted(stored), S_OK);
    CATBoolean inverted = 7;
    EXPECT_EQ(section->IsInverted(&inverted), S_OK);
    EXPECT_EQ(inverted, expected) << stored;
  }
  // Here a failed read is passed on as E_FAIL and the output keeps its old value; it is not turned
  // into a default as for the view type.
  QORTestFail(view.get(), "GetInverted");
  CATBoolean untouched = 7;
  EXPECT_EQ(section->IsInverted(&untouched), E_FAIL);
  EXPECT_EQ(untouched, 7);
}

struct ProfileCase {
  const char* name;
  int doubles;  // -1: no point list at all
  // S_OK is expected only when the number of doubles is a multiple of three and a list exists.
  HRESULT result;
  // The whole points in the list, doubles divided by three and rounded down: 9, 10 and 11 all give
  // 3.
  int points;
};

class QOREDAKLightViewProfile : public QOREDAKLightViewTest, public testing::WithParamInterface<ProfileCase> {};

// A partial point at the end makes the call fail but does not take back what was already
// delivered. With 10 doubles, three points are appended, one double is left over, and the result
// is E_FAIL with three points in the collection. A caller must therefore release the points on
// failure too.
TEST_P(QOREDAKLightViewProfile, AppendsEachWholePointAndTellsWhetherTheListWasWhole) {
  const ProfileCase& c = GetParam();
  auto profiled = QORMake<QORTestProfileView>(c.doubles);
  ASSERT_EQ(profiled->SetInverted(1), S_OK);
  ASSERT_EQ(profiled->SetSketchOrigin(0, 0, 5), S_OK);
  ASSERT_EQ(profiled->SetSketchNormal(0, 0, -1), S_OK);
  CATBoolean inverted = 0;
  QORRawCollPV points;
  QORMathPlane plane(QORMathPoint{9, 9, 9}, QORMathVector{1, 0, 0}, QORMathVector{0, 1, 0});
  EXPECT_EQ(As<QORIDAKExtractionView>(profiled.get())->GetClippingProfile(&inverted, &points, &plane), c.result);
  EXPECT_EQ(inverted, 1);
  EXPECT_EQ(plane.GetOrigin(), (QORMathPoint{0, 0, 5})) << "the plane is written first";
  EXPECT_EQ(plane.GetNormal(), (QORMathVector{0, 0, -1}));
  ASSERT_EQ(points.Size(), c.points);
  for (int p = 1; p <= points.Size(); ++p) {
    // The collection counts from 1 and holds plain pointers to arrays of three doubles that belong
    // to the caller. Taking each into a unique_ptr for arrays frees it with delete[].
    const std::unique_ptr<double[]> point(static_cast<double*>(points[p]));
    EXPECT_EQ(point[0], 3 * (p - 1));
    EXPECT_EQ(point[1], 3 * (p - 1) + 1);
    EXPECT_EQ(point[2], 3 * (p - 1) + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, QOREDAKLightViewProfile,
    testing::Values(ProfileCase{"NinePoints", 9, S_OK, 3}, ProfileCase{"TenDoubles", 10, E_FAIL, 3},
                    ProfileCase{"ElevenDoubles", 11, E_FAIL, 3}, ProfileCase{"NoPointList", -1, E_FAIL, 0}),
    [](const testing::TestParamInfo<ProfileCase>& param) { return std::string(param.param.name); });

// A kernel view with no point list (none was ever set) and one whose point list is set but empty:
// the first fails after writing the plane, the second is a whole profile of no point.
TEST_F(QOREDAKLightViewTest, NoPointListFailsAndAnEmptyOneIsAWholeProfile) {
  ASSERT_EQ(view->SetSketchOrigin(0, 0, 5), S_OK);
  auto section = As<QORIDAKExtractionView>();
  // The order matters because both passes use the same view: once InitPoints has given it a list,
  // the case without one can no longer be reached.
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "empty point list" : "no point list");
    if (listed) {
      ASSERT_EQ(view->InitPoints(), S_OK);
    }
    CATBoolean inverted = 0;
    QORRawCollPV points;
    QORMathPlane plane(QORMathPoint{9, 9, 9}, QORMathVector{1, 0, 0}, QORMathVector{0, 1, 0});
    EXPECT_EQ(section->GetClippingProfile(&inverted, &points, &plane), listed ? S_OK : E_FAIL);
    EXPECT_EQ(plane.GetOrigin(), (QORMathPoint{0, 0, 5}));
    EXPECT_EQ(points.Size(), 0);
  }
}

TEST_F(QOREDAKLightViewTest, AProfileThatCannotBeReadWritesNothing) {
  // With one whole point stored, an empty collection below can only come from the refused call and
  // not from an empty profile.
  ASSERT_EQ(view->AddPoints(1, 2, 3), S_OK);
  auto section = As<QORIDAKExtractionView>();
  CATBoolean inverted = 7;
  QORRawCollPV points;
  const QORMathPlane before(QORMathPoint{9, 9, 9}, QORMathVector{1, 0, 0}, QORMathVector{0, 1, 0});
  QORMathPlane plane = before;
  EXPECT_EQ(section->GetClippingProfile(&inverted, nullptr, &plane), E_FAIL);
  EXPECT_EQ(section->GetClippingProfile(&inverted, &points, nullptr), E_FAIL);
  // The origin is still readable here, yet the plane keeps its old origin. Both sketch values
  // therefore have to be read before either is written to the plane.
  QORTestFail(view.get(), "GetSketchNormal");
  EXPECT_EQ(section->GetClippingProfile(&inverted, &points, &plane), E_FAIL);
  EXPECT_EQ(plane.GetOrigin(), before.GetOrigin());
  EXPECT_EQ(points.Size(), 0);
  // Lifts the failure of GetSketchNormal, so that the next refusal is due to GetInverted alone.
  QORLightFailureSwitch::Of(view.get())->ClearFailures();
  QORTestFail(view.get(), "GetInverted");
  EXPECT_EQ(section->GetClippingProfile(&inverted, &points, &plane), E_FAIL);
  EXPECT_EQ(points.Size(), 0);
}

// The object still answers the interface query, but each call fails. This differs from a kernel
// view whose compounding views cannot be read: there the caller gets S_OK and an empty list, here
// E_FAIL and a list handle that stays null.
TEST_F(QOREDAKLightViewTest, AnObjectWithoutKernelViewIsNoExtractionView) {
  auto hollow = QORMake<QORTestLateTypeObject>("QORDAKLightView");
  auto section = As<QORIDAKExtractionView>(hollow.get());
  QORIDAKViewList_var list;
  EXPECT_EQ(section->GetCompoundingViews(list.Out()), E_FAIL);
  EXPECT_FALSE(list);
  CATBoolean inverted = 0;
  EXPECT_EQ(section->IsInverted(&inverted), E_FAIL);
}

// The condition gives 1 for any of the tested non-zero values, so 200 yields 1 and not 200. A new
// view, an annotation, a null object and a view whose value cannot be read all yield 0; in the
// last case the stored value is still 200.
TEST_F(QOREDAKLightViewTest, TheConditionTellsExtractionViewsApart) {
  EXPECT_EQ(QOREDAKExtractionViewLightCond(view.get()), 0);
  ASSERT_EQ(view->SetSketchMngt(1), S_OK);
  EXPECT_EQ(QOREDAKExtractionViewLightCond(view.get()), 1);
  EXPECT_EQ(QOREDAKExtractionViewLightCond(As<QORIDAKView>().get()), 1) << "through any interface";
  ASSERT_EQ(view->SetSketchMngt(200), S_OK);
  EXPECT_EQ(QOREDAKExtractionViewLightCond(view.get()), 1);
  QORIDAKLightModel_var annotation;
  ASSERT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
  EXPECT_EQ(QOREDAKExtractionViewLightCond(annotation.get()), 0);
  EXPECT_EQ(QOREDAKExtractionViewLightCond(nullptr), 0);
  QORTestFail(view.get(), "GetSketchMngt");
  EXPECT_EQ(QOREDAKExtractionViewLightCond(view.get()), 0);
}

// Stands outside the fixture so that this test alone decides when the container, the set and the
// view are released.
TEST(QOREDAKLightViewLifetimeTest, AViewWithItsExtractionExtensionGoesWithItsSet) {
  // The extraction extension keeps the kernel view without a reference of its own: once the set and
  // every handle are gone, the view goes too, and its extensions with it. The probe representations
  // of the view and the set count their ends; the count of live objects shows that nothing else
  // of them is left.
  const long before = QORTestLeakGate::Live();
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var set;
  ASSERT_EQ(container->CreateLightSet(set.Out(), nullptr), S_OK);
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  int ends = 0;
  QORTestGiveProbe(view.get(), &ends);
  QORTestGiveProbe(set.get(), &ends);
  auto section = QORQuery<QORIDAKExtractionView>(view.get());
  ASSERT_TRUE(section);
  // Confirms that the extension really is attached to the view; otherwise the lifetime checks
  // below would pass without testing it.
  ASSERT_NE(QORSysDynamicCast<QOREDAKExtractionViewLight>(view.get()), nullptr);
  CATBoolean inverted = 0;
  EXPECT_EQ(section->IsInverted(&inverted), S_OK);
  // The test's own handles go first, the extension's before the view's. After that the set is what
  // keeps the view alive, and the probe count of 0 shows it.
  section = nullptr;
  view = nullptr;
  EXPECT_EQ(ends, 0) << "the set still holds its view";
  // The container is still held at this point, so the two ends, one for the view and one for the
  // set, come from releasing the set and not from tearing down the container.
  set = nullptr;
  EXPECT_EQ(ends, 2) << "the view and its set went";
  container = nullptr;
  EXPECT_EQ(QORTestLeakGate::Live(), before) << "the view's extensions went with it";
}

}  // namespace
