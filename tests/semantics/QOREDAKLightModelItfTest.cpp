// Light annotations answering the 65 type interfaces through one extension, with the fixed answers,
// the tolerance values and the dimension values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "QOREDAKLightModelItf.h"
#include "QORTestLightObjects.h"
#include "QORTestLogCapture.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIDAKView.h"
#include "framework/QORFillDictionary.h"
#include "knowledge/QORParmDictionary.h"
#include "lightkernel/QORDAKLightDAK.h"
#include "lightkernel/QORIDAKLightView.h"

namespace {

using QORTestAnnotationItem = QORTestLightItem<QORLightListKind::DAK, QORIDAKComponent>;

// A reference frame of the set that holds the basic dimensions it is given.
class QORTestHoldingFrame final : public QORDAKLightAdapt, public QORIDAKLightRefFrame, public QORIDAKComponent {
 public:
  // Declares the object a reference frame, so that it counts among the set's frames and not among
  // its annotations.
  QORLightListKind ListKind() const noexcept override { return QORLightListKind::RefFrame; }
  HRESULT QueryInterface(const IID& iid, void** out) override {
    // The null check comes first, because both ways of answering below write through out.
    if (!out) return E_INVALIDARG;
    // The two interfaces added by this class are tried first; anything else goes to the base,
    // which keeps its own answers working.
    if (QORAnswerInterfaces<QORTestHoldingFrame, QORIDAKLightRefFrame, QORIDAKComponent>(this, iid, out) == S_OK)
      return S_OK;
    return QORDAKLightAdapt::QueryInterface(iid, out);
  }
  // A frame that holds nothing answers a null list together with S_OK, so whoever walks the frames
  // has to test the pointer and not the result alone.
  HRESULT GetBasicDim(const QORLightRawList** list) override {
    *list = m_dimensions.IsEmpty() ? nullptr : &m_dimensions;
    return S_OK;
  }
  // Goes straight to the list, without the checks of a kernel frame, so a test can make the frame
  // hold any object.
  void Hold(QORBaseUnknown* dimension) { m_dimensions.Append(dimension); }

 protected:
  // Drops the links to the dimensions when the object is asked to let go of what it refers to.
  void DetachLinks() noexcept override { m_dimensions.Clear(); }

 private:
  QORLightRawList m_dimensions;
  // Private, so that the object can neither stand on the stack nor be deleted by hand; it ends
  // through its own reference handling.
  ~QORTestHoldingFrame() override = default;
};

// The 65 interfaces, as types.
template <class... Interfaces>
struct QORTypeList {
  // Worked out by the compiler from the list itself, so the check for 65 notices an interface
  // added or left out by mistake.
  static constexpr std::size_t Count = sizeof...(Interfaces);
  // Calls f once per interface, in the order of the list. f takes no arguments and gets the
  // interface as a template argument, which is why the tests pass lambdas of the form []<class
  // I>().
  template <class F>
  static void ForEach(F&& f) {
    (f.template operator()<Interfaces>(), ...);
  }
};
using QORTypeInterfaces = QORTypeList<
    QORIKOVConsumable, QORIKOVDatumSimple, QORIKOVDimensionValues, QORIKOVRestrictedArea, QORIKOVToleranceZone,
    QORIDAKAngularDimension, QORIDAKAngularity, QORIDAKAssociatedBasicDim, QORIDAKAssociatedRefFrame, QORIDAKBasicDim,
    QORIDAKChamferDimension, QORIDAKCircularRunOut, QORIDAKCircularity, QORIDAKCompositeTolerance, QORIDAKConcentricity,
    QORIDAKConsumable, QORIDAKControledRadius, QORIDAKCylindricity, QORIDAKDatum, QORIDAKDatumSimple,
    QORIDAKDatumTarget, QORIDAKDefaultAnnotation, QORIDAKDimension, QORIDAKDimensionLimits, QORIDAKDimensionPattern,
    QORIDAKEnvelopCondition, QORIDAKFlagNote, QORIDAKFlatness, QORIDAKForm, QORIDAKFreeState, QORIDAKIndependency,
    QORIDAKIndividualElementControl, QORIDAKLinearDimension, QORIDAKMaterialCondition, QORIDAKNoa, QORIDAKNonSemantic,
    QORIDAKNonSemanticDimension, QORIDAKOrientation, QORIDAKOrientedAngularDimension, QORIDAKOrientedLinearDimension,
    QORIDAKParallelism, QORIDAKPatternTruePos, QORIDAKPerpendicularity, QORIDAKPosition, QORIDAKPositionOfASurface,
    QORIDAKPositionOfAnyLine, QORIDAKProfileOfASurface, QORIDAKProfileOfAnyLine, QORIDAKProjectedToleranceZone,
    QORIDAKReciprocity, QORIDAKRestrictedArea, QORIDAKRoughness, QORIDAKRunOut, QORIDAKSecondLinearDim,
    QORIDAKShiftedProfileTolerance, QORIDAKSpecialText, QORIDAKStatisticalTolerancing, QORIDAKStraightness,
    QORIDAKSymmetry, QORIDAKText, QORIDAKThreadGeometrySpecification, QORIDAKToleranceUnitBasisValue,
    QORIDAKToleranceZone, QORIDAKTotalRunOut, QORIDAKTruePosition>;

// Adds two helpers to the base fixture: Annotation makes a light annotation from a type code and a
// text, and As asks it for an interface. In these tests it is the first As that has the text
// decoded, so anything the decoding should see must be set before.
class QOREDAKLightModelItfTest : public QORTestLightObjectsFixture {
 protected:
  // A light annotation of the set with a type code and an attribute string.
  QORIDAKLightModel_var Annotation(unsigned short type, const char16_t* attributes, unsigned short subType = 0) {
    QORIDAKLightModel_var model;
    EXPECT_EQ(container->CreateLightModel(model.Out(), set), S_OK);
    auto object = QORVar<QORIDAKLightObject>::CastTo(model);
    EXPECT_EQ(object->SetType(type), S_OK);
    EXPECT_EQ(object->SetSubType(subType), S_OK);
    // With a null pointer the attributes are not set at all, which is a different case from
    // setting an empty string.
    if (attributes) {
      EXPECT_EQ(model->SetAttributes(QORUnicodeString(attributes)), S_OK);
    }
    return model;
  }

  template <class I>
  static QORVar<I> As(QORBaseUnknown* object) {
    auto itf = QORVar<I>::CastTo(object);
    // Not fatal: a missing interface is reported by its name and the null pointer goes back to the
    // caller.
    EXPECT_TRUE(itf) << I::ClassName();
    return itf;
  }
};

// Goes through the whole interface list for a choice of type codes, and checks for each pair that
// the answer comes from one extension registered without condition.
TEST_F(QOREDAKLightModelItfTest, EveryLightAnnotationAnswersAllSixtyFiveWhateverItsTypeCode) {
  EXPECT_EQ(QORTypeInterfaces::Count, 65u);
  for (unsigned short type : {0, 1, 2, 5, 6, 7, 12, 16, 23, 29, 30, 32, 34, 51, 55, 66}) {
    auto model = Annotation(type, u"");
    // Starts as null again for each annotation: the extension has to be the same for the
    // interfaces of one object, not for different objects.
    const QORExtension* shared = nullptr;
    QORTypeInterfaces::ForEach([&]<class I>() {
      SCOPED_TRACE(std::string(I::ClassName()) + " on type code " + std::to_string(type));
      auto adapter = QORVar<I>::CastTo(model);
      // An assertion inside the lambda leaves the lambda only, so one missing interface does not
      // keep the others from being checked.
      ASSERT_TRUE(adapter);
      // The adapter is the light annotation seen through another interface.
      EXPECT_EQ(adapter->IsEqual(model), 1);
      // Through an adapter, too, the class name is that of the light annotation and not that of
      // the extension behind it.
      EXPECT_STREQ(adapter->IsA(), "QORDAKLightDAK");
      // The cast leads from the interface adapter to the extension object that does the work,
      // which makes its identity comparable.
      auto* extension = QORSysDynamicCast<QOREDAKLightModelItf>(adapter);
      ASSERT_NE(extension, nullptr);
      if (!shared) shared = extension;
      EXPECT_EQ(extension, shared);
      // One registration per interface, by the extension, with no condition.
      const QORDictionary::Entry* entry = QORDictionary::Find(QORDAKLightDAK::MetaObject(), I::ClassId(), model);
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->extension, QOREDAKLightModelItf::MetaObject());
      // A condition here would make the answer depend on the object, and the test demands the
      // interfaces whatever the type code.
      EXPECT_EQ(entry->condition, nullptr);
      EXPECT_STREQ(entry->interfaceMeta->IsA(), I::ClassName());
    });
  }
}

// A view and the set live in the same container but are of other classes, so registering the
// extension for the annotation class must not reach them.
TEST_F(QOREDAKLightModelItfTest, OnlyLightAnnotationsAnswerThem) {
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  QORTypeInterfaces::ForEach([&]<class I>() {
    EXPECT_FALSE(QORVar<I>::CastTo(view)) << I::ClassName();
    EXPECT_FALSE(QORVar<I>::CastTo(set)) << I::ClassName();
  });
}

TEST_F(QOREDAKLightModelItfTest, ExtensionMetaclass) {
  QORMetaClass* meta = QOREDAKLightModelItf::MetaObject();
  EXPECT_EQ(meta, QOREDAKLightModelItf::MetaObject());
  EXPECT_STREQ(meta->IsA(), "QOREDAKLightModelItf");
  // A data extension has state of its own for each object it extends; the decoded record is such a
  // state.
  EXPECT_EQ(meta->GetTypeOfClass(), QORTypeOfClass::DataExtension);
  EXPECT_STREQ(meta->GetLateType(), "QORDAKLightDAK");
  EXPECT_STREQ(meta->GetModule(), "QORDAKLightModel");
  EXPECT_EQ(meta->GetBase(), QORBaseUnknown::MetaObject());
}

// Shows that the text is decoded when the extension is made and then kept: later interfaces read
// the record, not the text of the moment.
TEST_F(QOREDAKLightModelItfTest, OneExtensionDecodedOnceBehindTwoInterfaces) {
  auto model = Annotation(23, u"0^0^0^1^0^3@#2@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0");
  // This query has to come before the text is changed, since it is what makes the extension and
  // decodes the first string.
  auto flatness = As<QORIDAKFlatness>(model);
  // The attribute string changes after the extension was made: the record does not.
  ASSERT_EQ(model->SetAttributes(QORUnicodeString(u"0^0^0^0^0^9@#7@#0;0")), S_OK);
  auto zone = As<QORIDAKToleranceZone>(model);
  auto condition = As<QORIDAKMaterialCondition>(model);
  EXPECT_EQ(QORSysDynamicCast<QOREDAKLightModelItf>(zone), QORSysDynamicCast<QOREDAKLightModelItf>(condition));
  int type = 0;
  int modifier = 0;
  unsigned char anyCrossSection = 0;
  EXPECT_EQ(zone->GetZoneType(&type), S_OK);
  EXPECT_EQ(condition->GetMaterialCondition(&modifier, 0), S_OK);
  EXPECT_EQ(As<QORIKOVToleranceZone>(model)->GetAnyCrossSection(&anyCrossSection), S_OK);
  // The first string gives zone type 3 and modifier 2, the second 9 and 7. The answers 3 and 2
  // show that the change did not reach the record.
  EXPECT_EQ(type, 3);
  EXPECT_EQ(modifier, 2);
  EXPECT_EQ(anyCrossSection, 1);
  // Another annotation decodes its own string.
  auto other = Annotation(23, u"0^0^0^0^0^9@#7@#0;0");
  // The second string does decode to 9 on a fresh annotation, so the 3 above is not due to a text
  // that could not be read.
  EXPECT_EQ(As<QORIDAKToleranceZone>(other)->GetZoneType(&type), S_OK);
  EXPECT_EQ(type, 9);
}

TEST_F(QOREDAKLightModelItfTest, DecodingSetsTheBehaviourTypeOnlyWhenTheTextTellsIt) {
  // The unit basis pair behind the "!" marks a tolerance, and a pattern count behind it marks a
  // pattern dimension, unless it is 0. The same "25!3" tells nothing on type code 29.
  const struct {
    unsigned short type;
    const char16_t* text;
    QORDAKLightBehaviorType behaviour;
  } cases[] = {{7, u"0^0^0^0^0^1;0!0.1;0.2", QORDAKLightBehaviorTolerance},
               {7, u"0^0^0^0^0^1;0", QORDAKLightBehaviorUnknown},
               {12, u"0;0;25!3", QORDAKLightBehaviorPatternDimension},
               {12, u"0;0;25!0", QORDAKLightBehaviorUnknown},
               {29, u"0;0;25!3", QORDAKLightBehaviorUnknown},
               {2, u"x!y", QORDAKLightBehaviorUnknown}};
  for (const auto& c : cases) {
    auto model = Annotation(c.type, c.text);
    // Called for its effect: asking for an interface makes the extension, and decoding sets the
    // behaviour type on the kernel object. The answer itself is not needed.
    As<QORIDAKDimension>(model);
    // Starts with a value other than the "unknown" expected in most rows, so that a getter that
    // writes nothing would fail there.
    QORDAKLightBehaviorType behaviour = QORDAKLightBehaviorTolerance;
    EXPECT_EQ(model->GetBehaviorType(&behaviour), S_OK);
    EXPECT_EQ(behaviour, c.behaviour) << QORUnicodeString(c.text).ConvertToUTF8();
  }
}

TEST_F(QOREDAKLightModelItfTest, AnUnreadableAnnotationKeepsTheInitialRecord) {
  // A record as constructed, used as the yardstick so that the test does not repeat its initial
  // values.
  const QORDAKLightAttributeRecord initial;
  for (const char* failing : {"GetType", "GetAttributes"}) {
    // The text carries values that differ from the initial ones, such as 5 as zone type and 1 and
    // 2 as unit basis, so a record decoded in spite of the failure would be seen.
    auto model = Annotation(7, u"2^1^1^1^1^5;4!1;2");
    // The failure has to be arranged before the first interface is asked for, because decoding
    // happens then and is not repeated.
    QORTestFail(model, failing);
    auto* extension = QORSysDynamicCast<QOREDAKLightModelItf>(As<QORIDAKText>(model));
    ASSERT_NE(extension, nullptr);
    EXPECT_EQ(extension->GetRecord().ZoneType, initial.ZoneType) << failing;
    EXPECT_EQ(extension->GetRecord().ThreadGeometrySpecification, 0) << failing;
    EXPECT_EQ(extension->GetRecord().UnitBasis1, 0.0) << failing;
  }
  // An annotation that was never given a string reads the empty one.
  auto bare = Annotation(7, nullptr);
  int type = 0;
  EXPECT_EQ(As<QORIDAKToleranceZone>(bare)->GetZoneType(&type), S_OK);
  // With no text to decode, the zone type answered is 1, not 0; callers cannot take 0 for "nothing
  // given".
  EXPECT_EQ(type, 1);
}

// These answers belong to the operations themselves. The text "x" holds no values, so none of them
// can come from the record.
TEST_F(QOREDAKLightModelItfTest, FixedAnswers) {
  auto model = Annotation(1, u"x");
  EXPECT_EQ(As<QORIKOVConsumable>(model)->ConsumableOperation1(), 1);
  EXPECT_EQ(As<QORIDAKConsumable>(model)->ConsumableOperation1(), 1);
  EXPECT_EQ(As<QORIKOVRestrictedArea>(model)->RestrictedAreaOperation8(), -2147467263.0);
  // E_FAIL is this operation's own answer and differs from the E_NOTIMPL of the operations below;
  // the two are not interchangeable.
  EXPECT_EQ(As<QORIDAKRoughness>(model)->RoughnessOperation3(), E_FAIL);
  EXPECT_EQ(As<QORIDAKSpecialText>(model)->SpecialTextOperation4(), 1);
  // Operations with no answer of their own.
  EXPECT_EQ(As<QORIDAKLinearDimension>(model)->Operation1(), E_NOTIMPL);
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->Operation1(), E_NOTIMPL);
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->Operation14(), E_NOTIMPL);
  EXPECT_EQ(As<QORIKOVToleranceZone>(model)->Operation1(), E_NOTIMPL);
  EXPECT_EQ(As<QORIDAKDimensionLimits>(model)->Operation1(), E_NOTIMPL);
  EXPECT_EQ(As<QORIDAKCompositeTolerance>(model)->Operation8(), E_NOTIMPL);
  EXPECT_EQ(As<QORIKOVDatumSimple>(model)->Operation25(), E_NOTIMPL);
  EXPECT_EQ(As<QORIDAKMaterialCondition>(model)->Operation10(), E_NOTIMPL);
  EXPECT_EQ(As<QORIDAKShiftedProfileTolerance>(model)->Operation6(), E_NOTIMPL);
}

// --- Tolerance values -------------------------------------------------------------------------------

const char16_t* kPositionTolerance =
    u"2^1^0^1^1^3@#1@#0.5@#2@#0@#0@#0@#1@#1@#1@#10@#4@#1@#2@#3@#4@#5@#6@#7@#8@#9;0!0.1;0.2";

TEST_F(QOREDAKLightModelItfTest, ToleranceValuesComeFromTheRecord) {
  // The fields before the zone section read thread 2, reciprocity 1, statistical 0, any cross
  // section 1, individual control 1. The zone section goes on with type 3, modifier 1, composite
  // 0.5 and 2, the points 0 0 0 and 1 1 1, length 10, shift 4 and the vectors 1 to 9. Behind the
  // "!" follow the unit basis values 0.1 and 0.2.
  auto model = Annotation(7, kPositionTolerance);
  // Starting values that differ from the first answers expected, so that a call that returns S_OK
  // without writing is noticed.
  int i = -9;
  unsigned char b = 9;
  double d = -9;
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->GetZoneType(&i), S_OK);
  EXPECT_EQ(i, 3);
  EXPECT_EQ(As<QORIKOVToleranceZone>(model)->GetZoneType(&i), S_OK);
  // The same record field through the second zone interface; both have to agree.
  EXPECT_EQ(i, 3);
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->GetAnyCrossSection(&b), S_OK);
  EXPECT_EQ(b, 1);
  double u1 = 0, u2 = 0;
  EXPECT_EQ(As<QORIDAKToleranceUnitBasisValue>(model)->GetUnitBasisValues(&u1, &u2), S_OK);
  EXPECT_EQ(u1, 0.1);
  EXPECT_EQ(u2, 0.2);
  EXPECT_EQ(As<QORIDAKMaterialCondition>(model)->GetMaterialCondition(&i, 0), S_OK);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(As<QORIDAKCompositeTolerance>(model)->GetCompositeValue(&d), S_OK);
  EXPECT_EQ(d, 0.5);
  EXPECT_EQ(As<QORIDAKCompositeTolerance>(model)->GetCompositeInteger(&i), S_OK);
  EXPECT_EQ(i, 2);
  // The caller supplies the room for both points, three doubles each, and the -1 shows any place
  // left unwritten.
  double a[3] = {-1, -1, -1}, p[3] = {-1, -1, -1};
  EXPECT_EQ(As<QORIDAKProjectedToleranceZone>(model)->GetProjectedPoints(a, p), S_OK);
  EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(std::vector<double>(p, p + 3), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(As<QORIDAKProjectedToleranceZone>(model)->GetProjectedLength(&d), S_OK);
  EXPECT_EQ(d, 10);
  auto profile = As<QORIDAKShiftedProfileTolerance>(model);
  EXPECT_EQ(profile->GetShiftValue(&d, 1), S_OK);
  // The shift follows the projected length in the text: 10 is the length, 4 the shift.
  EXPECT_EQ(d, 4);
  // Unlike the projected points, the shift vectors are allocated by the call, and three doubles
  // lie behind each pointer.
  double* vectorA = nullptr;
  double* vectorB = nullptr;
  double* vectorC = nullptr;
  EXPECT_EQ(profile->GetShiftVectorA(&vectorA), S_OK);
  EXPECT_EQ(profile->GetShiftVectorsBC(&vectorB, &vectorC), S_OK);
  ASSERT_TRUE(vectorA && vectorB && vectorC);
  EXPECT_EQ(std::vector<double>(vectorA, vectorA + 3), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(std::vector<double>(vectorB, vectorB + 3), (std::vector<double>{4, 5, 6}));
  EXPECT_EQ(std::vector<double>(vectorC, vectorC + 3), (std::vector<double>{7, 8, 9}));
  // The vectors belong to the caller and are given back with std::free, so the extension has to
  // allocate them with the matching C function and not with new.
  std::free(vectorA);
  std::free(vectorB);
  std::free(vectorC);
  EXPECT_EQ(As<QORIDAKReciprocity>(model)->GetReciprocity(&b), S_OK);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(As<QORIDAKStatisticalTolerancing>(model)->GetStatisticalTolerancing(&b), S_OK);
  // b still holds 1 from the call before, so the 0 proves that this call wrote it.
  EXPECT_EQ(b, 0);
  EXPECT_EQ(As<QORIDAKThreadGeometrySpecification>(model)->GetThreadGeometrySpecification(&i), S_OK);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(As<QORIDAKIndividualElementControl>(model)->GetIndividualElementControl(&i), S_OK);
  EXPECT_EQ(i, 1);
}

TEST_F(QOREDAKLightModelItfTest, ValuesOutOfRangeLeaveTheOutput) {
  // The first field, 5, is the thread specification and the fifth, 3, the individual control. Both
  // lie outside what the getters pass on.
  auto model = Annotation(7, u"5^0^0^0^3^1;0");
  int value = 42;
  EXPECT_EQ(As<QORIDAKThreadGeometrySpecification>(model)->GetThreadGeometrySpecification(&value), S_OK);
  // The call succeeds and writes nothing, so a caller cannot learn from the result that no value
  // came. It has to set its variable before asking.
  EXPECT_EQ(value, 42);
  EXPECT_EQ(As<QORIDAKIndividualElementControl>(model)->GetIndividualElementControl(&value), S_OK);
  EXPECT_EQ(value, 42);
}

// Pins the result of each getter for a null output. The code is not uniform, E_FAIL for some
// interfaces and E_INVALIDARG for others, so it cannot be unified without changing this table.
TEST_F(QOREDAKLightModelItfTest, NullOutputs) {
  auto model = Annotation(12, u"0.1;0.2;25");
  double d = 0;
  // The calls are wrapped in functions so that they run in the loop below, where a wrong code is
  // reported with its row's name. They capture model and d by reference and must run before these
  // go out of scope.
  const struct {
    const char* name;
    std::function<HRESULT()> call;
    HRESULT expected;
  } cases[] = {
      {"ToleranceZone 4", [&] { return As<QORIDAKToleranceZone>(model)->GetValue(nullptr, 1); }, E_FAIL},
      {"KOVToleranceZone 2", [&] { return As<QORIKOVToleranceZone>(model)->GetToleranceValue(nullptr); }, E_FAIL},
      {"ToleranceZone 6", [&] { return As<QORIDAKToleranceZone>(model)->GetZoneType(nullptr); }, E_FAIL},
      {"ToleranceZone 13", [&] { return As<QORIDAKToleranceZone>(model)->GetAnyCrossSection(nullptr); }, E_FAIL},
      {"FreeState 2", [&] { return As<QORIDAKFreeState>(model)->GetFreeState(nullptr); }, E_FAIL},
      {"UnitBasis 2 first", [&] { return As<QORIDAKToleranceUnitBasisValue>(model)->GetUnitBasisValues(nullptr, &d); },
       E_FAIL},
      {"UnitBasis 2 second", [&] { return As<QORIDAKToleranceUnitBasisValue>(model)->GetUnitBasisValues(&d, nullptr); },
       E_FAIL},
      {"MaterialCondition 4", [&] { return As<QORIDAKMaterialCondition>(model)->GetMaterialCondition(nullptr, 0); },
       E_INVALIDARG},
      {"Composite 2", [&] { return As<QORIDAKCompositeTolerance>(model)->GetCompositeValue(nullptr); }, E_INVALIDARG},
      {"Composite 4", [&] { return As<QORIDAKCompositeTolerance>(model)->GetCompositeInteger(nullptr); }, E_INVALIDARG},
      {"Projected 1", [&] { return As<QORIDAKProjectedToleranceZone>(model)->GetProjectedPoints(&d, nullptr); },
       E_INVALIDARG},
      {"Projected 3", [&] { return As<QORIDAKProjectedToleranceZone>(model)->GetProjectedLength(nullptr); },
       E_INVALIDARG},
      {"Shifted 2", [&] { return As<QORIDAKShiftedProfileTolerance>(model)->GetShiftValue(nullptr, 1); }, E_INVALIDARG},
      {"Shifted 3", [&] { return As<QORIDAKShiftedProfileTolerance>(model)->GetShiftVectorA(nullptr); }, E_INVALIDARG},
      {"Shifted 4",
       [&] {
         // One good output beside a null one is refused as well: both pointers have to be given.
         double* v = nullptr;
         return As<QORIDAKShiftedProfileTolerance>(model)->GetShiftVectorsBC(&v, nullptr);
       },
       E_INVALIDARG},
      {"Reciprocity 2", [&] { return As<QORIDAKReciprocity>(model)->GetReciprocity(nullptr); }, E_FAIL},
      {"Statistical 2", [&] { return As<QORIDAKStatisticalTolerancing>(model)->GetStatisticalTolerancing(nullptr); },
       E_FAIL},
      {"Thread 2",
       [&] { return As<QORIDAKThreadGeometrySpecification>(model)->GetThreadGeometrySpecification(nullptr); }, E_FAIL},
      {"Individual 2", [&] { return As<QORIDAKIndividualElementControl>(model)->GetIndividualElementControl(nullptr); },
       E_FAIL},
      {"AssociatedRefFrame 2", [&] { return As<QORIDAKAssociatedRefFrame>(model)->GetReferenceFrame(nullptr); },
       E_FAIL},
      {"AssociatedBasicDim 2", [&] { return As<QORIDAKAssociatedBasicDim>(model)->GetBasicDims(nullptr); }, E_FAIL},
      {"DimensionLimits 4", [&] { return As<QORIDAKDimensionLimits>(model)->GetLimits(&d, nullptr); }, E_FAIL},
      {"KOVDimensionValues 1", [&] { return As<QORIKOVDimensionValues>(model)->GetLimits(nullptr, &d); }, E_FAIL},
      {"DimensionLimits 6", [&] { return As<QORIDAKDimensionLimits>(model)->GetLimitsFlag(nullptr); }, E_FAIL},
      {"DimensionLimits 8", [&] { return As<QORIDAKDimensionLimits>(model)->GetDimensionText(nullptr); }, E_FAIL},
      {"DimensionLimits 9", [&] { return As<QORIDAKDimensionLimits>(model)->GetDimensionValue(nullptr); }, E_FAIL},
      {"DimensionLimits 14", [&] { return As<QORIDAKDimensionLimits>(model)->GetStandardName(nullptr); }, E_FAIL},
      {"KOVDimensionValues 2", [&] { return As<QORIKOVDimensionValues>(model)->GetDimensionKind(nullptr); }, E_FAIL},
      {"DimensionPattern 1", [&] { return As<QORIDAKDimensionPattern>(model)->GetPatternCount(nullptr); }, E_FAIL},
      {"Independency 2", [&] { return As<QORIDAKIndependency>(model)->GetIndependency(nullptr); }, E_FAIL},
      {"Envelop 2", [&] { return As<QORIDAKEnvelopCondition>(model)->GetEnvelopCondition(nullptr); }, E_INVALIDARG},
      {"ControledRadius 2", [&] { return As<QORIDAKControledRadius>(model)->GetControledRadius(nullptr); },
       E_INVALIDARG},
      {"BasicDim 1", [&] { return As<QORIDAKBasicDim>(model)->GetLinkedAnnotations(nullptr); }, E_FAIL},
  };
  for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

// The tolerance value is the one exception to the record: the text here is empty and the value
// comes from the kernel object.
TEST_F(QOREDAKLightModelItfTest, ToleranceValueFromTheKernel) {
  auto model = Annotation(23, u"");
  ASSERT_EQ(model->SetValue(0.05), S_OK);
  double value = -1;
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->GetValue(&value, 1), S_OK);
  EXPECT_EQ(value, 0.05);
  // Set back so that the second interface has to write the value itself.
  value = -1;
  EXPECT_EQ(As<QORIKOVToleranceZone>(model)->GetToleranceValue(&value), S_OK);
  EXPECT_EQ(value, 0.05);
  QORTestFail(model, "GetValue");
  value = -1;
  // A failing kernel getter comes through as a failure, and the caller's variable keeps the -1 it
  // had.
  EXPECT_TRUE(FAILED(As<QORIDAKToleranceZone>(model)->GetValue(&value, 1)));
  EXPECT_EQ(value, -1);
}

TEST_F(QOREDAKLightModelItfTest, LengthParametersInMillimetres) {
  // The 0.002 stands in the twelfth place of the zone section, where the shift value belongs; the
  // other shift and projection fields are zero.
  auto model = Annotation(27, u"0^0^0^0^0^1@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0.002@#0@#0@#0@#0@#0@#0@#0@#0@#0;0");
  ASSERT_EQ(model->SetValue(0.05), S_OK);
  QORICkeParm_var tolerance;
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->GetToleranceValueParm(tolerance), S_OK);
  ASSERT_TRUE(tolerance);
  EXPECT_EQ(tolerance->GetName().ConvertToUTF8(), "ToleranceValue");
  // The kernel value 0.05 is multiplied by 1000 for the parameter: 50.0. The shift goes the same
  // way, from 0.002 to 2.0.
  EXPECT_DOUBLE_EQ(tolerance->GetValue(), 50.0);
  QORICkeParm_var shift;
  EXPECT_EQ(As<QORIDAKShiftedProfileTolerance>(model)->GetShiftValueParm(shift), S_OK);
  ASSERT_TRUE(shift);
  EXPECT_EQ(shift->GetName().ConvertToUTF8(), "ShiftValue");
  EXPECT_DOUBLE_EQ(shift->GetValue(), 2.0);
  // Without the volatile factory no parameter is made.
  QORICkeParmFactory_var factory = QORParmDictionary::SetVolatileFactory(nullptr);
  QORICkeParm_var none;
  // From here to the last line the checks are not fatal, so that a failing one does not skip
  // putting the factory back.
  EXPECT_EQ(As<QORIDAKToleranceZone>(model)->GetToleranceValueParm(none), E_FAIL);
  EXPECT_EQ(As<QORIDAKShiftedProfileTolerance>(model)->GetShiftValueParm(none), E_FAIL);
  EXPECT_FALSE(none);
  // The factory is shared beyond this test, so the one taken out above has to be put back for the
  // tests that follow.
  QORParmDictionary::SetVolatileFactory(factory);
}

TEST_F(QOREDAKLightModelItfTest, FreeStateComesFromTheKernelAndFromTheStringWhenTheKernelHasNone) {
  // A tolerance as the writer writes it: its free state (0) ends the zone section.
  auto model = Annotation(7, u"0^0^0^0^0^2@#1@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0");
  int freeState = 9;
  // Every light annotation answers QORIDAKDimension, so the kernel's property is asked first; its
  // "none" (-1, the initial value) gives the value decoded from the string. A departure: the
  // property alone would answer -1, and a tolerance, whose free state is stored in its string only,
  // would lose it on every round trip.
  EXPECT_EQ(As<QORIDAKFreeState>(model)->GetFreeState(&freeState), S_OK);
  // The 0 comes from the end of the zone section and replaces the 9 set above, so it was written
  // and not just left.
  EXPECT_EQ(freeState, 0);
  // Once the kernel has a value other than "none" it wins: the text still says 0, and the answer
  // becomes 1.
  ASSERT_EQ(model->SetFreeStateProperty(1), S_OK);
  EXPECT_EQ(As<QORIDAKFreeState>(model)->GetFreeState(&freeState), S_OK);
  EXPECT_EQ(freeState, 1);
  // A failing property is not the same as "none": the getter does not fall back to the text but
  // fails, reports, and leaves the output alone.
  QORTestFail(model, "GetFreeStateProperty");
  QORTestLogCapture log;
  freeState = 9;
  EXPECT_EQ(As<QORIDAKFreeState>(model)->GetFreeState(&freeState), E_UNEXPECTED);
  EXPECT_EQ(freeState, 9);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

// Covers the missing link, then a link by number to a frame of the set.
TEST_F(QOREDAKLightModelItfTest, AssociatedReferenceFrame) {
  auto model = Annotation(7, u"");
  QORIDAKReferenceFrame* frame = nullptr;
  // No reference frame linked.
  EXPECT_EQ(As<QORIDAKAssociatedRefFrame>(model)->GetReferenceFrame(&frame), E_FAIL);
  EXPECT_EQ(frame, nullptr);
  QORIDAKLightRefFrame_var lightFrame;
  ASSERT_EQ(container->CreateLightRefFrame(lightFrame.Out(), set), S_OK);
  // The links count from 1, so this names the first and only frame of the set, the one just made.
  ASSERT_EQ(model->SetRefFrameLinkID(1), S_OK);
  // The answer is that of asking the linked frame for QORIDAKReferenceFrame.
  void* direct = nullptr;
  // The expected result is found by asking the frame directly, so the test holds whether or not a
  // kernel frame answers this interface.
  const HRESULT expected = lightFrame->QueryInterface(IID_QORIDAKReferenceFrame, &direct);
  // Takes over the reference from the direct query, so that it is given back at the end of the
  // test.
  auto held = QORIDAKReferenceFrame_var::Adopt(static_cast<QORIDAKReferenceFrame*>(direct));
  EXPECT_EQ(As<QORIDAKAssociatedRefFrame>(model)->GetReferenceFrame(&frame), expected);
  auto answered = QORVar<QORIDAKReferenceFrame>::Adopt(frame);
  EXPECT_EQ(answered.get() != nullptr, direct != nullptr);
  if (answered) {
    // Compares the identity of the objects and not the pointers, which may belong to different
    // interfaces of one frame.
    EXPECT_EQ(answered->IsEqual(lightFrame), 1);
  }
}

TEST_F(QOREDAKLightModelItfTest, AssociatedBasicDimensionsGoBehindTheCallersItems) {
  auto model = Annotation(7, u"");
  auto first = AddItem<QORTestAnnotationItem>("first");
  auto second = AddItem<QORTestAnnotationItem>("second");
  // An annotation that does not answer QORIDAKComponent. It is added between the other two, so
  // that leaving it out must not end the walk.
  auto notComponent = AddItem<QORTestLightItem<QORLightListKind::DAK>>("plain");
  ASSERT_EQ(model->AddBasicDim(first), S_OK);
  ASSERT_EQ(model->AddBasicDim(notComponent), S_OK);
  ASSERT_EQ(model->AddBasicDim(second), S_OK);

  QORIDAKList* made = nullptr;
  // With a null pointer coming in, the call makes a list that the caller then owns. It holds 2 of
  // the 3 linked objects.
  EXPECT_EQ(As<QORIDAKAssociatedBasicDim>(model)->GetBasicDims(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->Count(), 2);

  // A pointer that already leads to a list is used as it is: the items are added to that list and
  // no new one is made.
  QORIDAKList* given = list.get();
  EXPECT_EQ(As<QORIDAKAssociatedBasicDim>(model)->GetBasicDims(&given), S_OK);
  // Two items were there and two are added. Nothing looks for duplicates, so a second call with
  // the same list repeats the names.
  ASSERT_EQ(list->Count(), 4);
  const char* names[] = {"first", "second", "first", "second"};
  for (int k = 0; k < 4; ++k) {
    QORIDAKComponent_var item;
    ASSERT_EQ(list->Item(k, item.Out()), S_OK);
    EXPECT_EQ(QORTestNameOf(item), names[k]);
  }
}

// --- Dimension values -------------------------------------------------------------------------------

TEST_F(QOREDAKLightModelItfTest, DimensionValuesComeFromTheRecord) {
  // The two leading ones are the independency and statistical flags, the 0 is the controlled
  // radius and the 2 the envelope condition. Then come the limits 0.1 and 0.2 and the value 25.
  auto model = Annotation(12, u"1^1^0^2^0.1;0.2;25");
  double l1 = 0, l2 = 0, value = 0;
  EXPECT_EQ(As<QORIDAKDimensionLimits>(model)->GetLimits(&l1, &l2), S_OK);
  EXPECT_EQ(l1, 0.1);
  EXPECT_EQ(l2, 0.2);
  // Cleared so that the second interface has to deliver the limits itself.
  l1 = l2 = 0;
  EXPECT_EQ(As<QORIKOVDimensionValues>(model)->GetLimits(&l1, &l2), S_OK);
  EXPECT_EQ(l1, 0.1);
  EXPECT_EQ(l2, 0.2);
  EXPECT_EQ(As<QORIDAKDimensionLimits>(model)->GetDimensionValue(&value), S_OK);
  EXPECT_EQ(value, 25);
  char16_t* text = nullptr;
  EXPECT_EQ(As<QORIDAKDimensionLimits>(model)->GetDimensionText(&text), S_OK);
  ASSERT_NE(text, nullptr);
  // No text in the annotation gives an allocated empty string and not a null pointer, so the
  // caller has something to free here too.
  EXPECT_EQ(std::u16string(text), u"");
  std::free(text);
  // The starting text shows that an annotation without a standard name clears the caller's string
  // and does not leave it.
  QORUnicodeString standard(u"kept?");
  EXPECT_EQ(As<QORIDAKDimensionLimits>(model)->GetStandardName(&standard), S_OK);
  EXPECT_TRUE(standard.IsEmpty());
  int count = -1;
  EXPECT_EQ(As<QORIDAKDimensionPattern>(model)->GetPatternCount(&count), S_OK);
  EXPECT_EQ(count, 0);
  unsigned char flag = 0;
  EXPECT_EQ(As<QORIDAKIndependency>(model)->GetIndependency(&flag), S_OK);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(As<QORIDAKStatisticalTolerancing>(model)->GetStatisticalTolerancing(&flag), S_OK);
  EXPECT_EQ(flag, 1);
  int condition = -1;
  EXPECT_EQ(As<QORIDAKEnvelopCondition>(model)->GetEnvelopCondition(&condition), S_OK);
  EXPECT_EQ(condition, 2);
  // condition still holds the 2 of the call before, so the 0 expected next must have been written.
  EXPECT_EQ(As<QORIDAKControledRadius>(model)->GetControledRadius(&condition), S_OK);
  EXPECT_EQ(condition, 0);
  // Operation 6 writes nothing.
  flag = 77;
  EXPECT_EQ(As<QORIDAKDimensionLimits>(model)->GetLimitsFlag(&flag), S_OK);
  EXPECT_EQ(flag, 77);

  // A longer form of the text: behind the value 25 come the dimension text "Max" and the pattern
  // count 3, again separated by semicolons.
  auto texts = Annotation(13, u"0;0;25;Max;3");
  EXPECT_EQ(As<QORIDAKDimensionLimits>(texts)->GetDimensionText(&text), S_OK);
  EXPECT_EQ(std::u16string(text), u"Max");
  std::free(text);
  EXPECT_EQ(As<QORIDAKDimensionPattern>(texts)->GetPatternCount(&count), S_OK);
  EXPECT_EQ(count, 3);
  // A "#" directly behind the value introduces the standard name, with neither text nor pattern
  // count before it.
  auto standardOnly = Annotation(14, u"0;0;25#ISO");
  EXPECT_EQ(As<QORIDAKDimensionLimits>(standardOnly)->GetStandardName(&standard), S_OK);
  EXPECT_EQ(standard.ConvertToUTF8(), "ISO");
}

TEST_F(QOREDAKLightModelItfTest, DimensionKind) {
  // For the dimension codes 12, 13, 16 and 34 the subtype 2 gives kind 2, and the other subtypes
  // tried, 0, 1 and 3, give kind 1. The codes 5, 23 and 0 are refused.
  const struct {
    unsigned short type, subType;
    HRESULT result;
    int kind;
  } cases[] = {{12, 2, S_OK, 2}, {12, 0, S_OK, 1},     {16, 3, S_OK, 1},      {34, 2, S_OK, 2},
               {13, 1, S_OK, 1}, {5, 2, E_NOTIMPL, 0}, {23, 2, E_NOTIMPL, 0}, {0, 0, E_NOTIMPL, 0}};
  for (const auto& c : cases) {
    auto model = Annotation(c.type, u"", c.subType);
    // The -5 shows that the kind is written in the refused cases too: they answer E_NOTIMPL and
    // still set 0.
    int kind = -5;
    EXPECT_EQ(As<QORIKOVDimensionValues>(model)->GetDimensionKind(&kind), c.result) << c.type;
    EXPECT_EQ(kind, c.kind) << c.type;
  }
}

// Sets up a basic dimension that links to annotations by number, and two frames of which one holds
// it. The tests check which of these the answer names, and in what order.
class QOREDAKLightModelItfBasicDimTest : public QOREDAKLightModelItfTest {
 protected:
  void SetUp() override {
    // The base comes first, since it provides the container and the set that the objects below are
    // added to.
    QOREDAKLightModelItfTest::SetUp();
    // Annotation 1 is the basic dimension; 2 to 9 are annotations it may link to.
    dimension = Annotation(16, u"DefaultName:4:9:");
    // Link numbers count from 1 and the dimension took 1, so the names equal the positions: the
    // link 4 leads to "annotation 4", which is annotations[2] in the vector.
    for (int k = 2; k <= 9; ++k)
      annotations.push_back(AddItem<QORTestAnnotationItem>(("annotation " + std::to_string(k)).c_str()));
    holding = AddItem<QORTestHoldingFrame>("holding frame");
    holding->Hold(dimension);
    // A frame that holds something else. Its absence from the expected lists shows that frames are
    // picked by what they hold.
    auto other = AddItem<QORTestHoldingFrame>("other frame");
    other->Hold(annotations[0]);
  }

  std::vector<std::string> Names(QORIDAKList* list) {
    std::vector<std::string> names;
    for (int k = 0; k < list->Count(); ++k) {
      QORIDAKComponent_var item;
      EXPECT_EQ(list->Item(k, item.Out()), S_OK);
      names.push_back(QORTestNameOf(item));
    }
    return names;
  }

  QORIDAKLightModel_var dimension;
  std::vector<QORVar<QORTestAnnotationItem>> annotations;
  QORVar<QORTestHoldingFrame> holding;
};

// The text "DefaultName:4:9:" gives the annotations 4 and 9 in that order, and the frame that
// holds the dimension comes behind them.
TEST_F(QOREDAKLightModelItfBasicDimTest, LinkedAnnotationsThenHoldingFrames) {
  QORIDAKList* made = nullptr;
  EXPECT_EQ(As<QORIDAKBasicDim>(dimension)->GetLinkedAnnotations(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  ASSERT_TRUE(list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"annotation 4", "annotation 9", "holding frame"}));
}

TEST_F(QOREDAKLightModelItfBasicDimTest, ACallersListIsFilledAndAnswersFailure) {
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  // annotations[1] is "annotation 3", which the dimension does not link to, so it is easily told
  // from the items added by the call.
  ASSERT_EQ(list->Add(annotations[1], 0), S_OK);
  QORIDAKList* given = list.get();
  // The result is E_FAIL although the list is filled, behind the item already in it. A caller with
  // a list of its own has to look at the list and not at the code.
  EXPECT_EQ(As<QORIDAKBasicDim>(dimension)->GetLinkedAnnotations(&given), E_FAIL);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"annotation 3", "annotation 4", "annotation 9", "holding frame"}));
}

TEST_F(QOREDAKLightModelItfBasicDimTest, LinksNamingNothingAreSkipped) {
  // With nine annotations in the set, 0, 40 and -1 lie outside the range and "abc" is no number.
  // The 5 is in range but is expected to add nothing either; it stands last and, unlike the
  // numbers in the fixture's text, no colon closes it.
  ASSERT_EQ(dimension->SetAttributes(QORUnicodeString(u"x:0:40:-1:abc:5")), S_OK);
  QORIDAKList* made = nullptr;
  EXPECT_EQ(As<QORIDAKBasicDim>(dimension)->GetLinkedAnnotations(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"holding frame"}));
}

TEST_F(QOREDAKLightModelItfBasicDimTest, OnlyABasicDimensionLooksForHoldingFrames) {
  auto linear = Annotation(12, u"DefaultName:2:");
  // The frame now does hold the linear dimension, so its absence from the answer comes from the
  // type code 12 and not from a missing link.
  holding->Hold(linear);
  QORIDAKList* made = nullptr;
  EXPECT_EQ(As<QORIDAKBasicDim>(linear)->GetLinkedAnnotations(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"annotation 2"}));
}

TEST_F(QOREDAKLightModelItfBasicDimTest, AFrameThatIsNoComponentIsReportedAndSkipped) {
  QORIDAKLightRefFrame_var kernelFrame;
  ASSERT_EQ(container->CreateLightRefFrame(kernelFrame.Out(), set), S_OK);
  ASSERT_EQ(kernelFrame->AddBasicDim(dimension), S_OK);
  void* component = nullptr;
  // Whether a kernel frame answers QORIDAKComponent is found out here and not assumed; both
  // expectations at the end follow from it.
  const bool answers = SUCCEEDED(kernelFrame->QueryInterface(IID_QORIDAKComponent, &component));
  QORIDAKComponent_var held = QORIDAKComponent_var::Adopt(static_cast<QORIDAKComponent*>(component));
  // Made after the direct query above, so that only reports from GetLinkedAnnotations are
  // captured.
  QORTestLogCapture log;
  QORIDAKList* made = nullptr;
  EXPECT_EQ(As<QORIDAKBasicDim>(dimension)->GetLinkedAnnotations(&made), S_OK);
  auto list = QORIDAKList_var::Adopt(made);
  // Two annotations and the holding frame make 3; the kernel frame is the fourth if it is a
  // component. Skipping it does not turn the call into a failure.
  EXPECT_EQ(list->Count(), answers ? 4 : 3);
  EXPECT_EQ(log.Reported("ON POINTER"), !answers);
}

TEST_F(QOREDAKLightModelItfBasicDimTest, AnAnnotationWithoutSetFindsNothing) {
  auto alone = Annotation(16, u"DefaultName:4:9:");
  set->Reset();  // the annotation loses its set
  // The capture starts after the set was reset, so the reports checked below stem from the calls
  // and not from taking the set apart.
  QORTestLogCapture log;
  QORIDAKList* made = nullptr;
  // Without a set the link numbers have nothing to count in. The call fails, and the output stays
  // null instead of leading to an empty list.
  EXPECT_EQ(As<QORIDAKBasicDim>(alone)->GetLinkedAnnotations(&made), E_UNEXPECTED);
  EXPECT_EQ(made, nullptr);
  EXPECT_TRUE(log.Reported("ON POINTER"));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  // With a list of its own the second pass fails on the missing set.
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  QORIDAKList* given = list.get();
  // The code tells this apart from the E_FAIL that a filled list of the caller gives, and the list
  // comes back as empty as it went in.
  EXPECT_EQ(As<QORIDAKBasicDim>(alone)->GetLinkedAnnotations(&given), E_UNEXPECTED);
  EXPECT_EQ(list->Count(), 0);
}

}  // namespace
