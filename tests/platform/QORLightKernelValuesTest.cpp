// A getter answers what the last setter stored, starting from the kernel's initial values; links
// that the kernel resolves through the set fail when they name nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "QORLightKernelTestSupport.h"
#include "framework/QORExtension.h"
#include "lightkernel/QORDAKLightDefaultSpec.h"

namespace {

// Checks that kernel getters return what the setters stored, by running small closures over the
// objects the fixture builds. The helper templates below turn one setter and getter pair into a
// named case; Cases() gathers them in a table, and a single test runs the table in order. Those
// cases share the same live objects and expect initial values first, so a pair must not have been
// written to before its own case runs. The later tests call the interfaces directly, for strings,
// colours, lists and links stored as positions. The last one needs no fixture and follows a
// representation from its hand-over to its end.
struct ValueCase {
  // Shown with a failure: cases made by one helper fail on the same source line, so the name is
  // what tells them apart.
  std::string name;
  // Returns void because the ASSERT macros leave the enclosing function with a plain return. A
  // fatal failure thus ends this case, and the loop goes on to the next.
  std::function<void()> check;
};

// A plain value: initial value (when the kernel fixes one), then set and read back. The getter
// must write its output (preset to the stored value) and refuse a null output.
template <class I, class T>
ValueCase Scalar(std::string name, QORBaseUnknown* object, HRESULT (I::*set)(T), HRESULT (I::*get)(T*),
                 std::optional<std::type_identity_t<T>> initial, std::type_identity_t<T> stored) {
  // The closure copies its arguments, object included, as a raw pointer without a reference. It
  // must run while the fixture still holds the object.
  return {std::move(name), [=] {
            auto itf = QORVar<I>::CastTo(object);
            ASSERT_TRUE(itf);
            // Starting from the stored value exposes a getter that answers S_OK without writing.
            // With initial 0 and stored 66, an untouched output stays 66 and fails the comparison,
            // so the two values in a table row must differ.
            T value = stored;
            if (initial) {
              ASSERT_EQ((itf.get()->*get)(&value), S_OK);
              EXPECT_EQ(value, *initial);
            }
            ASSERT_EQ((itf.get()->*set)(stored), S_OK);
            // Moves the output away from the expected value again before the second read. Without
            // an initial value it becomes T{}, so the index case goes from 0 to 9.
            value = initial.value_or(T{});
            ASSERT_EQ((itf.get()->*get)(&value), S_OK);
            EXPECT_EQ(value, stored);
            EXPECT_EQ((itf.get()->*get)(nullptr), E_INVALIDARG);
          }};
}

// A plain value read through a reference.
template <class I, class T>
ValueCase ByReference(std::string name, QORBaseUnknown* object, HRESULT (I::*set)(T), HRESULT (I::*get)(T&),
                      std::type_identity_t<T> initial, std::type_identity_t<T> stored) {
  // Same steps as Scalar, without the null output check, since a reference cannot be null. The
  // initial value is mandatory here.
  return {std::move(name), [=] {
            auto itf = QORVar<I>::CastTo(object);
            ASSERT_TRUE(itf);
            T value = stored;
            ASSERT_EQ((itf.get()->*get)(value), S_OK);
            EXPECT_EQ(value, initial);
            ASSERT_EQ((itf.get()->*set)(stored), S_OK);
            // Without this reset a getter that wrote nothing could pass on a value left from
            // before; now it would leave the initial value and fail.
            value = initial;
            ASSERT_EQ((itf.get()->*get)(value), S_OK);
            EXPECT_EQ(value, stored);
          }};
}

// Three doubles, (0, 0, 0) at first.
template <class I>
ValueCase Vector(std::string name, QORBaseUnknown* object, HRESULT (I::*set)(double, double, double),
                 HRESULT (I::*get)(double*, double*, double*)) {
  return {std::move(name), [=] {
            auto itf = QORVar<I>::CastTo(object);
            ASSERT_TRUE(itf);
            // 9 is neither an initial nor a stored component, so a component the getter skips is
            // seen.
            double x = 9, y = 9, z = 9;
            ASSERT_EQ((itf.get()->*get)(&x, &y, &z), S_OK);
            EXPECT_EQ(x, 0.0);
            EXPECT_EQ(y, 0.0);
            EXPECT_EQ(z, 0.0);
            // Three different values show components that are swapped. 3e10 needs 25 significant
            // bits, so storing it as a float would round it and fail the exact comparison below.
            ASSERT_EQ((itf.get()->*set)(1.5, -2.0, 3e10), S_OK);
            // The outputs still hold the zeros of the first read, and no stored component is zero,
            // so a getter that writes nothing fails here.
            ASSERT_EQ((itf.get()->*get)(&x, &y, &z), S_OK);
            EXPECT_EQ(x, 1.5);
            EXPECT_EQ(y, -2.0);
            EXPECT_EQ(z, 3e10);
            // One null among valid outputs is enough for a refusal; the middle one is taken here.
            EXPECT_EQ((itf.get()->*get)(&x, nullptr, &z), E_INVALIDARG);
          }};
}

// A linked object handed out through an out-pointer: none at first (failure, output nulled), then
// the object stored, with a reference for the caller.
template <class I>
ValueCase LinkOut(std::string name, QORBaseUnknown* object, HRESULT (I::*set)(QORBaseUnknown*),
                  HRESULT (I::*get)(QORBaseUnknown**), QORBaseUnknown* target) {
  return {std::move(name), [=] {
            auto itf = QORVar<I>::CastTo(object);
            ASSERT_TRUE(itf);
            // Begins non-null, so that the null expected after the failing call must have been
            // written by the getter.
            QORBaseUnknown* out = object;
            EXPECT_EQ((itf.get()->*get)(&out), E_FAIL);
            EXPECT_EQ(out, nullptr);
            ASSERT_EQ((itf.get()->*set)(target), S_OK);
            // Reads twice because each answer carries a reference of its own. The adopted handle
            // gives it up at the end of the round, and the link must still answer after that.
            for (int i = 0; i < 2; ++i) {
              ASSERT_EQ((itf.get()->*get)(&out), S_OK);
              auto adopted = QORBaseUnknown_var::Adopt(out);
              EXPECT_TRUE(adopted->IsEqual(target));
            }
            // Null is a valid argument here and clears the link, unlike in the list adders, which
            // refuse it. The read that follows fails as it did at first, so its output is not
            // adopted.
            ASSERT_EQ((itf.get()->*set)(nullptr), S_OK);
            EXPECT_EQ((itf.get()->*get)(&out), E_FAIL);
          }};
}

// A linked object assigned to the caller's handle: null at first, then the object stored.
template <class I, class Arg>
ValueCase LinkHandle(std::string name, QORBaseUnknown* object, HRESULT (I::*set)(Arg),
                     HRESULT (I::*get)(QORBaseUnknown_var&), QORBaseUnknown* target) {
  // Arg is deduced from the setter, so setters with different parameter types share this helper as
  // long as a QORBaseUnknown_var converts to that type.
  return {std::move(name), [=] {
            auto itf = QORVar<I>::CastTo(object);
            ASSERT_TRUE(itf);
            QORBaseUnknown_var handle = object;
            // An empty link is a success with a null handle here, where LinkOut expects E_FAIL.
            // Callers of these getters have to test the handle, not the result code.
            ASSERT_EQ((itf.get()->*get)(handle), S_OK);
            EXPECT_FALSE(handle);
            ASSERT_EQ((itf.get()->*set)(QORBaseUnknown_var(target)), S_OK);
            ASSERT_EQ((itf.get()->*get)(handle), S_OK);
            ASSERT_TRUE(handle);
            EXPECT_TRUE(handle->IsEqual(target));
          }};
}

// A kernel list of linked objects: null while empty, then the objects in the order added.
template <class I>
ValueCase RawList(std::string name, QORBaseUnknown* object, HRESULT (I::*add)(QORBaseUnknown*),
                  HRESULT (I::*get)(const QORLightRawList**), QORBaseUnknown* first, QORBaseUnknown* second) {
  return {std::move(name), [=] {
            auto itf = QORVar<I>::CastTo(object);
            ASSERT_TRUE(itf);
            // A non-null pointer to something that is no list. It is compared and not
            // dereferenced, and shows that the getter writes null for an empty list.
            const QORLightRawList* list = reinterpret_cast<const QORLightRawList*>(object);
            ASSERT_EQ((itf.get()->*get)(&list), S_OK);
            EXPECT_EQ(list, nullptr);
            // The refused null must leave no entry behind: the count of 2 below covers that too.
            EXPECT_EQ((itf.get()->*add)(nullptr), E_INVALIDARG);
            // Added in the reverse order of the parameters, so first is expected at position 1.
            // Finding it there cannot be confused with a default answer of 0.
            ASSERT_EQ((itf.get()->*add)(second), S_OK);
            ASSERT_EQ((itf.get()->*add)(first), S_OK);
            ASSERT_EQ((itf.get()->*get)(&list), S_OK);
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->Count(), 2);
            EXPECT_TRUE(list->Item(0)->IsEqual(second));
            EXPECT_TRUE(list->Item(1)->IsEqual(first));
            // Positions count from 0, so with two entries 2 is the first one past the end; it
            // answers null.
            EXPECT_EQ(list->Item(2), nullptr);
            EXPECT_EQ(list->Locate(first), 1);
            EXPECT_EQ((itf.get()->*get)(nullptr), E_INVALIDARG);
          }};
}

// Adds the table of cases to the shared fixture. The objects named in it, such as annotation, view
// and capture, are members of the base class.
class QORLightKernelValuesTest : public QORLightKernelFixture {
 protected:
  // Builds the table without calling a setter or getter; that happens when the closures run. They
  // point at the fixture's objects, so the result must not outlive the test. A pair listed twice
  // would fail, as its second case would no longer find the initial value.
  std::vector<ValueCase> Cases() {
    using O = QORIDAKLightObject;
    using M = QORIDAKLightModel;
    using V = QORIDAKLightView;
    using C = QORIDAKLightCapture;
    using R = QORIDAKLightRefFrame;
    using S = QORIDAKLightSet;
    std::vector<ValueCase> cases;
    // The attributes common to all kinds are checked on each object in turn, with the kind in the
    // name so that a failure tells which object it was.
    for (const auto& [kind, object] : AllObjects()) {
      cases.push_back(Scalar<O, unsigned short>(kind + " type", object, &O::SetType, &O::GetType, 0, 66));
      cases.push_back(Scalar<O, unsigned short>(kind + " subtype", object, &O::SetSubType, &O::GetSubType, 0, 2));
      // 0xFFFF sets 16 bits, so a status kept in fewer bits would not come back whole.
      cases.push_back(Scalar<O, unsigned short>(kind + " status", object, &O::SetStatus, &O::GetStatus, 0, 0xFFFF));
      // Factory-made objects start with their position; the value stored is what counts.
      cases.push_back(Scalar<O, int>(kind + " index", object, &O::SetIndex, &O::GetIndex, std::nullopt, 9));
    }
    cases.push_back(Scalar<M, double>("value", annotation, &M::SetValue, &M::GetValue, 0.0, 0.02));
    cases.push_back(Scalar<M, int>("default annotation", annotation, &M::SetDefAnnot, &M::GetDefAnnot, 0, 12));
    // The link is stored as a plain number and is not checked against the set: 3 is accepted
    // although no third frame exists. Resolving it is left to GetReferenceFrame, tested further
    // down.
    cases.push_back(Scalar<M, int>("frame link", annotation, &M::SetRefFrameLinkID, &M::GetRefFrameLinkID, 0, 3));
    cases.push_back(Scalar<M, QORDAKLightBehaviorType>("behaviour", annotation, &M::SetBehaviorType,
                                                       &M::GetBehaviorType, QORDAKLightBehaviorUnknown,
                                                       QORDAKLightBehaviorPatternDimension));
    // This property, the consumable one and the target TTRS link start at -1, 0xFF and -1. An
    // object that was merely zero-filled would fail their first read.
    cases.push_back(
        Scalar<M, int>("free state", annotation, &M::SetFreeStateProperty, &M::GetFreeStateProperty, -1, 2));
    cases.push_back(Scalar<M, unsigned char>("consumable", annotation, &M::SetConsumableProperty,
                                             &M::GetConsumableProperty, 0xFF, 1));
    cases.push_back(Scalar<M, int>("target TTRS", annotation, &M::SetTargetTTRSLinkID, &M::GetTargetTTRSLinkID, -1, 4));
    cases.push_back(Scalar<M, unsigned char>("target flag", annotation, &M::SetTargetFlag, &M::GetTargetFlag, 0, 1));
    cases.push_back(Scalar<V, unsigned char>("sketch management", view, &V::SetSketchMngt, &V::GetSketchMngt, 0, 1));
    cases.push_back(Scalar<V, int>("inverted", view, &V::SetInverted, &V::GetInverted, 0, 1));
    cases.push_back(Scalar<V, int>("view version", view, &V::SetVersion, &V::GetVersion, 0, 3));
    cases.push_back(Scalar<C, int>("active view state", capture, &C::SetActiveViewState, &C::GetActiveViewState, 0, 1));
    cases.push_back(Scalar<C, int>("clipping plane", capture, &C::SetClippingPlane, &C::GetClippingPlane, 0, 1));
    cases.push_back(
        Scalar<C, unsigned char>("manage angle", capture, &C::SetManageCameraAngle, &C::GetManageCameraAngle, 0, 1));
    cases.push_back(
        Scalar<C, unsigned char>("manage zoom", capture, &C::SetManageCameraZoom, &C::GetManageCameraZoom, 0, 1));
    cases.push_back(Scalar<C, double>("camera angle", capture, &C::SetCameraAngle, &C::GetCameraAngle, 0.0, 0.5));
    cases.push_back(Scalar<C, double>("camera zoom", capture, &C::SetCameraZoom, &C::GetCameraZoom, 0.0, 2.0));
    cases.push_back(Scalar<C, int>("camera type", capture, &C::SetCameraType, &C::GetCameraType, 0, 5));
    cases.push_back(Scalar<C, int>("view mode", capture, &C::SetViewMode, &C::GetViewMode, 0, 2));
    cases.push_back(
        Scalar<C, unsigned char>("manage view mode", capture, &C::SetManageViewMode, &C::GetManageViewMode, 0, 1));
    // The largest 32-bit value shows that no bit is lost and that the number survives unsigned.
    cases.push_back(
        Scalar<C, unsigned int>("capture context", capture, &C::SetContextType, &C::GetContextType, 0u, 0xFFFFFFFFu));
    cases.push_back(Scalar<C, int>("capture version", capture, &C::SetVersion, &C::GetVersion, 0, 1));
    // This getter and the next one take their output by reference, hence the other helper.
    cases.push_back(ByReference<C, unsigned char>("external links", capture, &C::Set3DShapeExternalLinksSupported,
                                                  &C::Check3DShapeExternalLinksSupported, 0, 1));
    cases.push_back(ByReference<C, unsigned char>("favourite context", capture, &C::SetManageFavoriteContext,
                                                  &C::GetManageFavoriteContext, 0, 1));
    cases.push_back(
        Scalar<S, int>("specification type", set, &S::SetSpecificationType, &S::GetSpecificationType, 0, 3));
    cases.push_back(Scalar<S, unsigned int>("set context", set, &S::SetContextType, &S::GetContextType, 0u, 2u));

    // All vectors are given the same three numbers, yet two sharing one store would still be
    // noticed: the later case expects (0, 0, 0) first and would read (1.5, -2, 3e10).
    cases.push_back(Vector<V>("plane origin", view, &V::SetPlaneOrigin, &V::GetPlaneOrigin));
    cases.push_back(Vector<V>("plane normal", view, &V::SetPlaneNormal, &V::GetPlaneNormal));
    cases.push_back(Vector<V>("second direction", view, &V::SetSecondPlaneDirect, &V::GetSecondPlaneDirect));
    cases.push_back(Vector<V>("sketch origin", view, &V::SetSketchOrigin, &V::GetSketchOrigin));
    cases.push_back(Vector<V>("sketch normal", view, &V::SetSketchNormal, &V::GetSketchNormal));
    cases.push_back(Vector<C>("camera origin", capture, &C::SetOrigin, &C::GetOrigin));
    cases.push_back(Vector<C>("camera direction", capture, &C::SetDirection, &C::GetDirection));
    cases.push_back(Vector<C>("camera zenith", capture, &C::SetZenith, &C::GetZenith));
    cases.push_back(Vector<C>("camera target", capture, &C::SetTarget, &C::GetTarget));

    cases.push_back(LinkOut<M>("annotation view", annotation, &M::SetLightView, &M::GetLightView, view));
    cases.push_back(LinkOut<C>("active view", capture, &C::SetActiveView, &C::GetActiveView, view));
    cases.push_back(LinkOut<S>("document", set, &S::SetDocument, &S::GetDocument, fake));
    cases.push_back(LinkOut<S>("product", set, &S::SetProduct, &S::GetProduct, fake));
    // LinkHandle leaves its target stored. Should two of these links share a slot, the later case
    // would find a target where it expects null.
    cases.push_back(
        LinkHandle<M>("principal feature", annotation, &M::SetPrincipalFeature, &M::GetPrincipalFeature, frame));
    cases.push_back(LinkHandle<M>("orientation plane", annotation, &M::SetGDTOrientationPlaneDF,
                                  &M::GetGDTOrientationPlaneDF, frame));
    cases.push_back(LinkHandle<M>("orientation angle", annotation, &M::SetGDTOrientationPlaneAngleTED,
                                  &M::GetGDTOrientationPlaneAngleTED, view));
    cases.push_back(LinkHandle<M>("intersection plane", annotation, &M::SetGDTIntersectionPlaneDF,
                                  &M::GetGDTIntersectionPlaneDF, capture));
    cases.push_back(
        LinkHandle<M>("collection plane", annotation, &M::SetGDTCollectionPlaneDF, &M::GetGDTCollectionPlaneDF, ttrs));
    cases.push_back(LinkHandle<R>("axis system", frame, &R::SetAxisSystemTTRS, &R::GetAxisSystemTTRS, ttrs));

    // The lists take objects of any kind given here, such as a frame among the annotations; what
    // matters is identity and order.
    cases.push_back(RawList<V>("view annotations", view, &V::AddDAK, &V::GetDAKList, annotation, frame));
    // The view is put in its own list, as are the capture and the annotation in cases below. The
    // adders accept an object as an entry of itself.
    cases.push_back(RawList<V>("compounding views", view, &V::AddCompoundingView, &V::GetCompoundingViews, view, fake));
    cases.push_back(RawList<C>("captured annotations", capture, &C::AddDAK, &C::GetDAKs, annotation, frame));
    cases.push_back(RawList<C>("captured views", capture, &C::AddDAKView, &C::GetDAKViews, view, fake));
    cases.push_back(RawList<C>("captured geometries", capture, &C::AddDAKCG, &C::GetDAKCGs, geometry, ttrs));
    cases.push_back(RawList<C>("sub-captures", capture, &C::AddDAKCapture, &C::GetDAKCaptures, capture, fake));
    cases.push_back(RawList<R>("datums", frame, &R::AddDatumSimple, &R::GetAllDatumsSimple, annotation, fake));
    cases.push_back(RawList<R>("frame basic dimensions", frame, &R::AddBasicDim, &R::GetBasicDim, annotation, fake));
    cases.push_back(
        RawList<M>("associated annotations", annotation, &M::AddAssociatedDAK, &M::GetAssociatedDAK, annotation, fake));
    cases.push_back(RawList<M>("basic dimensions", annotation, &M::AddBasicDim, &M::GetBasicDim, annotation, fake));
    return cases;
  }
};

TEST_F(QORLightKernelValuesTest, GettersAnswerWhatTheLastSetterStored) {
  // Cases run in table order on one set of objects, and what they store stays there for those that
  // follow.
  for (const ValueCase& value : Cases()) {
    SCOPED_TRACE(value.name);
    value.check();
  }
}

TEST_F(QORLightKernelValuesTest, SetsKeepEachNameApart) {
  // The name is written through the general object interface and read back through the set's own,
  // so both must reach the same string.
  auto light = QORVar<QORIDAKLightObject>::CastTo(set);
  ASSERT_EQ(light->SetName(QORUnicodeString("name")), S_OK);
  ASSERT_EQ(set->SetStdName(QORUnicodeString("ISO")), S_OK);
  QORUnicodeString name, standard;
  // Both names are stored before either is read. With a single store behind them, this would
  // answer "ISO" instead of "name".
  ASSERT_EQ(set->GetName(name), S_OK);
  ASSERT_EQ(set->GetStdName(standard), S_OK);
  EXPECT_EQ(name, QORUnicodeString("name"));
  EXPECT_EQ(standard, QORUnicodeString("ISO"));
}

TEST_F(QORLightKernelValuesTest, ValuesOfSeveralNumbersKeepTheirOrder) {
  float red = 9, green = 9, blue = 9;
  ASSERT_EQ(annotation->GetBackgroundColor(&red, &green, &blue), S_OK);
  // One sum covers the three outputs: a single one left unwritten would add its 9.
  EXPECT_EQ(red + green + blue, 0.0f);
  // These fractions are exact in binary, so the comparisons below can ask for equality without a
  // tolerance.
  ASSERT_EQ(annotation->SetBackgroundColor(0.25f, 0.5f, 1.0f), S_OK);
  ASSERT_EQ(annotation->GetBackgroundColor(&red, &green, &blue), S_OK);
  EXPECT_EQ(red, 0.25f);
  EXPECT_EQ(green, 0.5f);
  EXPECT_EQ(blue, 1.0f);
  EXPECT_EQ(annotation->GetBackgroundColor(&red, &green, nullptr), E_INVALIDARG);

  double x = 9, y = 9, width = 9, length = 9;
  ASSERT_EQ(view->GetReframeArea(&x, &y, &width, &length), S_OK);
  EXPECT_EQ(x + y + width + length, 0.0);
  // Four different numbers, so that a position and a size, or width and length, cannot be
  // exchanged unnoticed.
  ASSERT_EQ(view->SetReframeArea(1, 2, 30, 40), S_OK);
  // Answers exactly S_OK: callers copy the area only then.
  ASSERT_EQ(view->GetReframeArea(&x, &y, &width, &length), S_OK);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(width, 30);
  EXPECT_EQ(length, 40);

  // Again a non-null pointer that is compared but not followed: a view without points must answer
  // S_OK and null.
  const QORLightRawDoubleList* points = reinterpret_cast<const QORLightRawDoubleList*>(&x);
  ASSERT_EQ(view->GetPoints(&points), S_OK);
  EXPECT_EQ(points, nullptr);
  ASSERT_EQ(view->AddPoints(1, 2, 3), S_OK);
  ASSERT_EQ(view->AddPoints(4, 5, 6), S_OK);
  // The list is asked for again after the additions, because the earlier answer was null and says
  // nothing about points added since.
  ASSERT_EQ(view->GetPoints(&points), S_OK);
  ASSERT_NE(points, nullptr);
  // Points are kept flat, three doubles for each call and no grouping: two calls give six numbers,
  // and point n (from 0) starts at 3 * n.
  EXPECT_EQ(std::vector<double>(points->begin(), points->end()), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(QORLightKernelValuesTest, ListsOfObjectsAreAppendedToTheCallersList) {
  // The caller's list begins with one entry, which tells appending from replacing: 1 + 2 gives the
  // size of 3 expected below.
  QORListValQORBaseUnknown_var standards{QORBaseUnknown_var(fake.get())};
  ASSERT_EQ(set->SetReferenceStandards(
                QORListValQORBaseUnknown_var{QORBaseUnknown_var(view.get()), QORBaseUnknown_var(frame.get())}),
            S_OK);
  ASSERT_EQ(set->GetReferenceStandards(standards), S_OK);
  ASSERT_EQ(standards.Size(), 3);
  // These lists count from 1, unlike the raw lists above. The entry already there is number 1, so
  // the appended ones are 2 and 3.
  EXPECT_TRUE(standards[2]->IsEqual(view));
  EXPECT_TRUE(standards[3]->IsEqual(frame));

  QORListValQORBaseUnknown_var features;
  ASSERT_EQ(annotation->GetComplementaryFeatures(features), S_OK);
  // Having no features is a success that adds nothing, not a failure.
  EXPECT_EQ(features.Size(), 0);
  ASSERT_EQ(annotation->AddComplementaryFeature(frame), S_OK);
  ASSERT_EQ(annotation->AddComplementaryFeature(view), S_OK);
  EXPECT_EQ(annotation->AddComplementaryFeature(nullptr), E_INVALIDARG);
  // The same list is passed again. It was still empty, so the size of 2 counts the two features
  // and shows that the refused null was not stored.
  ASSERT_EQ(annotation->GetComplementaryFeatures(features), S_OK);
  ASSERT_EQ(features.Size(), 2);
  EXPECT_TRUE(features[1]->IsEqual(frame));
  EXPECT_TRUE(features[2]->IsEqual(view));
}

// Links stored as positions in the set, resolved when read: a second frame and geometry so that
// a wrong position is seen.
class QORLightKernelResolvedLinkTest : public QORLightKernelFixture {
 protected:
  // The base must run first, since it provides the factory and the set used here. A fatal failure
  // in SetUp keeps the test body from running.
  void SetUp() override {
    QORLightKernelFixture::SetUp();
    // Created in the same set after the base's frame, so it takes position 2 while that one stays
    // at 1. The geometries are numbered in the same way.
    ASSERT_EQ(factory->CreateLightRefFrame(secondFrame.Out(), set), S_OK);
    ASSERT_EQ(factory->CreateLightCG(secondGeometry.Out(), set), S_OK);
  }
  QORIDAKLightRefFrame_var secondFrame;
  QORIDAKLightCG_var secondGeometry;
};

TEST_F(QORLightKernelResolvedLinkTest, TheReferenceFrameLinkResolvesToThatFrameAndFailsForNothing) {
  struct Row {
    int link;
    QORBaseUnknown* expected;
  };
  // Positions count from 1. With two frames, 3 is just past the end, and 0 and -1 lie before the
  // start.
  const Row table[] = {{1, frame}, {2, secondFrame}, {0, nullptr}, {3, nullptr}, {-1, nullptr}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.link);
    // Storing succeeds for bad positions as well; the failure shows up on reading.
    ASSERT_EQ(annotation->SetRefFrameLinkID(row.link), S_OK);
    QORBaseUnknown* found = annotation;
    const HRESULT hr = annotation->GetReferenceFrame(&found);
    // Adopted before the checks, so that the reference received is given back even if an ASSERT
    // leaves the test early.
    auto adopted = QORBaseUnknown_var::Adopt(found);
    if (row.expected) {
      ASSERT_EQ(hr, S_OK);
      EXPECT_TRUE(adopted->IsEqual(row.expected));
    } else {
      EXPECT_EQ(hr, E_FAIL);
      EXPECT_EQ(found, nullptr);
    }
  }
}

TEST_F(QORLightKernelResolvedLinkTest, TheAngleGeometryIsResolvedInTheSetsGeometries) {
  struct Row {
    int index;
    HRESULT result;
    QORBaseUnknown* expected;
  };
  // Here 0 means no geometry and is a success with a null item, while 3 points past the two
  // geometries and fails. The result code is what separates no link from a broken one.
  const Row table[] = {{2, S_OK, secondGeometry}, {1, S_OK, geometry}, {0, S_OK, nullptr}, {3, E_FAIL, nullptr}};
  for (const Row& row : table) {
    SCOPED_TRACE(row.index);
    ASSERT_EQ(annotation->SetGDTOrientationPlaneAngleCG(row.index), S_OK);
    // Starts filled, so the rows for 0 and 3 prove that the getter clears the handle on success
    // and on failure alike.
    QORBaseUnknown_var item = annotation.get();
    EXPECT_EQ(annotation->GetGDTOrientationPlaneAngleCG(item), row.result);
    if (row.expected) {
      ASSERT_TRUE(item);
      EXPECT_TRUE(item->IsEqual(row.expected));
    } else {
      EXPECT_FALSE(item);
    }
  }
}

TEST_F(QORLightKernelResolvedLinkTest, ReferencedGeometriesKeepTheirOrderAndSkipPositionsThatNameNothing) {
  // 7 and 0 name nothing and are left out without an error. Positions 2 and 1 give the second
  // geometry and then the first: the order stored, not the order in the set.
  ASSERT_EQ(ttrs->SetReferencedCGs(QORRawCollint{2, 7, 0, 1}), S_OK);
  QORListValQORBaseUnknown_var found;
  ASSERT_EQ(ttrs->GetReferencedCGs(found), S_OK);
  ASSERT_EQ(found.Size(), 2);
  EXPECT_TRUE(found[1]->IsEqual(secondGeometry));
  EXPECT_TRUE(found[2]->IsEqual(geometry));
  // Replaced, not added to.
  ASSERT_EQ(ttrs->SetReferencedCGs(QORRawCollint{1}), S_OK);
  // A fresh list, so that the two entries in found cannot affect the count. Had the setter added
  // to the old positions, three geometries would come back instead of one.
  QORListValQORBaseUnknown_var again;
  ASSERT_EQ(ttrs->GetReferencedCGs(again), S_OK);
  EXPECT_EQ(again.Size(), 1);

  // Without a set there is nothing to resolve against.
  set = nullptr;
  // Both handles are dropped before the read. The failure expected next shows that ttrs does not
  // keep the set alive by itself.
  lookup = nullptr;
  QORListValQORBaseUnknown_var none;
  EXPECT_EQ(ttrs->GetReferencedCGs(none), E_FAIL);
}

TEST(QORLightKernelDefaultSpecTest, GivesBackItsTextsAndItsOwnRepresentation) {
  auto defaultSpec = QORMake<QORDAKLightDefaultSpec>();
  // Callers find it by class among the set's items.
  QORBaseUnknown_var asItem(defaultSpec.get());
  // The cast must give back the very same object, hence the comparison of addresses.
  ASSERT_EQ(QORSysDynamicCast<QORDAKLightDefaultSpec>(asItem), defaultSpec.get());

  // Filled beforehand, so that the empty texts expected from a new object must have been written
  // by the getter.
  QORUnicodeString type("x"), subType("x"), code("x"), value("x");
  // A non-null value that is not a representation; it is compared and not used.
  QORRep* rep = reinterpret_cast<QORRep*>(&type);
  ASSERT_EQ(defaultSpec->GetDefaultSpec(type, subType, code, value, rep), S_OK);
  EXPECT_TRUE(type.IsEmpty() && subType.IsEmpty() && code.IsEmpty() && value.IsEmpty());
  EXPECT_EQ(rep, nullptr);

  int ends = 0;
  auto probe = QORTestProbeRep::Make(&ends);
  // Taken before probe is moved into the setter, which leaves this variable without the object. It
  // serves for the identity check below.
  QORRep* probePointer = probe.get();
  ASSERT_EQ(defaultSpec->SetDefaultSpec(QORUnicodeString("SizeOperator"), QORUnicodeString("General"),
                                        QORUnicodeString("ISO 14405"), QORUnicodeString("3"), std::move(probe)),
            S_OK);
  ASSERT_EQ(defaultSpec->GetDefaultSpec(type, subType, code, value, rep), S_OK);
  EXPECT_EQ(type, QORUnicodeString("SizeOperator"));
  EXPECT_EQ(subType, QORUnicodeString("General"));
  EXPECT_EQ(code, QORUnicodeString("ISO 14405"));
  EXPECT_EQ(value, QORUnicodeString("3"));
  // The same representation comes back, not a copy. The pointer is borrowed: the test does not
  // release it, and it must not be used once the default specification is gone.
  EXPECT_EQ(rep, probePointer);
  // asItem refers to the same object, so both handles have to go before it can end.
  defaultSpec = nullptr;
  asItem = nullptr;
  // Exactly one end: 0 would mean that the representation outlived its owner, 2 that it was ended
  // twice.
  EXPECT_EQ(ends, 1);
}

}  // namespace
