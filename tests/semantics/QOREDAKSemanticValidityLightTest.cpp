// What a light annotation, reference frame or constructed geometry is: type and family from its
// type code, the behaviour interfaces of its kind (with the two that depend on the behaviour type
// its attribute string gives), its status, and the condition functions built on them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "QORDAKLightSemanticConditions.h"
#include "QOREDAKSemanticValidityLight.h"
#include "QORTestLightObjects.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKCompositeTolerance.h"
#include "annotations/QORIDAKControledRadius.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKDimensionPattern.h"
#include "annotations/QORIDAKEnvelopCondition.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKIndependency.h"
#include "annotations/QORIDAKIndividualElementControl.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReciprocity.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIDAKStatisticalTolerancing.h"
#include "annotations/QORIDAKThreadGeometrySpecification.h"
#include "annotations/QORIDAKToleranceUnitBasisValue.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "annotations/QORIKOVDimensionValues.h"

namespace {

// The names of the interfaces the behaviour lists hold.
std::string NameOf(const IID* iid) {
  // Built on the first call and searched by value, so an IID matches wherever its pointer comes
  // from. TruePosition and Position are not behaviours: they are listed so that entries 0 and 1 of
  // the array can be named with the same function.
  static const std::vector<std::pair<IID, const char*>> names = {
      {IID_QORIDAKAssociatedRefFrame, "AssociatedRefFrame"},
      {IID_QORIDAKToleranceZone, "ToleranceZone"},
      {IID_QORIDAKFreeState, "FreeState"},
      {IID_QORIDAKToleranceUnitBasisValue, "UnitBasis"},
      {IID_QORIDAKAssociatedBasicDim, "AssociatedBasicDim"},
      {IID_QORIDAKIndividualElementControl, "IndividualElementControl"},
      {IID_QORIDAKThreadGeometrySpecification, "Thread"},
      {IID_QORIDAKReciprocity, "Reciprocity"},
      {IID_QORIDAKStatisticalTolerancing, "Statistical"},
      {IID_QORIDAKCompositeTolerance, "Composite"},
      {IID_QORIDAKProjectedToleranceZone, "Projected"},
      {IID_QORIDAKShiftedProfileTolerance, "Shifted"},
      {IID_QORIDAKMaterialCondition, "MaterialCondition"},
      {IID_QORIDAKDimensionLimits, "DimensionLimits"},
      {IID_QORIDAKDimensionPattern, "DimensionPattern"},
      {IID_QORIDAKIndependency, "Independency"},
      {IID_QORIDAKEnvelopCondition, "Envelop"},
      {IID_QORIDAKControledRadius, "ControledRadius"},
      {IID_QORIKOVDimensionValues, "KOVDimensionValues"},
      {IID_QORIKOVDatumSimple, "KOVDatumSimple"},
      {IID_QORIDAKTruePosition, "TruePosition"},
      {IID_QORIDAKPosition, "Position"},
  };
  // Checked before the loop dereferences the pointer, so a missing entry shows up as a word in the
  // failure text instead of crashing the test.
  if (!iid) return "null";
  for (const auto& [known, name] : names)
    if (known == *iid) return name;
  // An interface the table lacks still adds a word to the text, so an unexpected behaviour breaks
  // the comparison rather than passing unseen. A new behaviour expected by a test needs a row
  // above.
  return "other";
}

// The behaviour entries (from index 2) as text, or "failed" (with no array made).
std::string Behaviors(QORBaseUnknown* object, const IID** typeOut = nullptr, const IID** familyOut = nullptr) {
  // Three outcomes stay apart in the returned text: an object that does not answer the interface,
  // a call that fails, and a list that may be empty. An empty string therefore means success with
  // nothing from index 2 on.
  auto validity = QORQuery<QORIDAKSemanticValidity>(object);
  if (!validity) return "no interface";
  int count = -1;
  const IID** array = nullptr;
  // A failing call must leave the caller's pointer null, because nobody would free an array handed
  // out with an error. A non-null pointer changes the text, so a test that expects "failed"
  // catches it.
  if (FAILED(validity->GetBehaviors(&count, &array))) return array ? "failed with an array" : "failed";
  std::string text;
  // The separator goes before each name but the first: a count of 4 reads entries 2 and 3 and
  // gives "Thread KOVDatumSimple", with no space at either end.
  for (int i = 2; i < count; ++i) text += (i > 2 ? " " : "") + NameOf(array[i]);
  // The IID pointers are copied out before the array is deleted, and callers read through them
  // afterwards. This relies on the array owning just its slots, not the IIDs they point to. On the
  // early returns above, both outputs keep what the caller put there.
  if (typeOut) *typeOut = array[0];
  if (familyOut) *familyOut = array[1];
  // The array belongs to the caller once the call has succeeded, and it must be released with the
  // array form of delete.
  delete[] array;
  return text;
}

const char* const kTolerance = "2^1^0^1^1^3@#1@#0.5@#2@#0@#0@#0@#1@#1@#1@#10@#0@#0@#0@#0@#0@#0@#0@#0@#0@#0;0";
// The same attributes with a part added after "!". That part alone makes the difference between
// the lists with and without UnitBasis in the cases below.
const std::string kToleranceWithUnitBasis = std::string(kTolerance) + "!0.1;0.2";

// Adds one helper to the shared light object fixture, whose container creates the annotations in
// its set.
class QOREDAKSemanticValidityLightTest : public QORTestLightObjectsFixture {
 protected:
  // Makes a new annotation in the set at each call, so no state passes from one case to the next.
  // The checks are EXPECT because the ASSERT macros return without a value and cannot be used in a
  // function that returns one.
  QORIDAKLightModel_var Annotation(unsigned short code, const std::string& attributes = "") {
    QORIDAKLightModel_var annotation;
    EXPECT_EQ(container->CreateLightModel(annotation.Out(), set), S_OK);
    EXPECT_EQ(QORQuery<QORIDAKLightObject>(annotation.get())->SetType(code), S_OK);
    EXPECT_EQ(annotation->SetAttributes(QORUnicodeString(attributes.c_str())), S_OK);
    return annotation;
  }
};

// Compares each list as one string, so the order of the interfaces is checked as well as their
// presence.
TEST_F(QOREDAKSemanticValidityLightTest, TheBehavioursOfEachKind) {
  const std::string toleranceAll =
      "AssociatedRefFrame ToleranceZone FreeState UnitBasis AssociatedBasicDim IndividualElementControl Thread "
      "Reciprocity Statistical Composite Projected Shifted MaterialCondition";
  // The 13 names of the full list less UnitBasis, which leaves 12; the names after the gap move up
  // one index and no empty slot remains.
  const std::string toleranceNoUnitBasis =
      "AssociatedRefFrame ToleranceZone FreeState AssociatedBasicDim IndividualElementControl Thread "
      "Reciprocity Statistical Composite Projected Shifted MaterialCondition";
  // The full tolerance list without AssociatedRefFrame, IndividualElementControl and Composite: 10
  // names, or 9 when the unit basis is missing too.
  const std::string form =
      "ToleranceZone FreeState UnitBasis AssociatedBasicDim Thread Reciprocity Statistical Projected Shifted "
      "MaterialCondition";
  const std::string formNoUnitBasis =
      "ToleranceZone FreeState AssociatedBasicDim Thread Reciprocity Statistical Projected Shifted MaterialCondition";
  const std::string dimension =
      "DimensionLimits DimensionPattern Statistical Independency Envelop ControledRadius KOVDimensionValues FreeState";
  const std::string dimensionNoPattern =
      "DimensionLimits Statistical Independency Envelop ControledRadius KOVDimensionValues FreeState";
  struct Case {
    const char* name;
    unsigned short code;
    std::string attributes;
    // An empty text stands for a successful call with no behaviours, as for code 33, while
    // "failed" stands for an error with no array made, as for code 51.
    std::string expected;
  };
  // Codes 12 and 34 are given the same attributes, "0;0;25!3", yet DimensionPattern appears for 12
  // alone: the behaviour type matters just for the kinds whose list has an entry depending on it.
  const std::vector<Case> cases = {
      {"true position with a unit basis", 7, kToleranceWithUnitBasis, toleranceAll},
      {"true position without", 7, kTolerance, toleranceNoUnitBasis},
      {"total run-out", 17, kTolerance, toleranceNoUnitBasis},
      {"parallelism with a unit basis", 19, kToleranceWithUnitBasis, toleranceAll},
      {"flatness with a unit basis", 23, kToleranceWithUnitBasis, form},
      {"flatness without", 23, kTolerance, formNoUnitBasis},
      {"dimension with a pattern", 12, "0;0;25!3", dimension},
      {"dimension without", 12, "0.1;0.2;25", dimensionNoPattern},
      {"simple datum", 5, "1^2^A", "Thread KOVDatumSimple"},
      {"datum target", 6, "B;5", "AssociatedBasicDim"},
      {"datum of type 33", 33, "", ""},
      {"non-semantic dimension, pattern or not", 34, "0;0;25!3", "DimensionLimits KOVDimensionValues"},
      {"text", 1, "Hello", "failed"},
      {"restricted area", 51, "", "failed"},
      {"a code without entry", 66, "", "failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Departure: the attribute string is decoded before the behaviour type is read, so the list
    // asked first, before any value of the annotation, is the same as after.
    auto annotation = Annotation(c.code, c.attributes);
    EXPECT_EQ(Behaviors(annotation), c.expected);
    // Asked again on the same annotation, to show that the first call leaves nothing behind that
    // changes the answer.
    EXPECT_EQ(Behaviors(annotation), c.expected);
  }
}

// Checks the fixed positions of the array directly, since the text helper skips entries 0 and 1
// and hides the count.
TEST_F(QOREDAKSemanticValidityLightTest, EntriesZeroAndOneAreTheTypeAndTheFamily) {
  auto position = Annotation(7, kToleranceWithUnitBasis);
  const IID* type = nullptr;
  const IID* family = nullptr;
  // The text is not needed here. Should the call fail, both pointers stay null and the names below
  // read "null", so the test fails without a crash.
  Behaviors(position, &type, &family);
  EXPECT_EQ(NameOf(type), "TruePosition");
  EXPECT_EQ(NameOf(family), "Position");
  // 15 entries with the unit basis at index 5.
  auto validity = QORQuery<QORIDAKSemanticValidity>(position.get());
  int count = 0;
  const IID** array = nullptr;
  // ASSERT, because the lines below index and delete the array and must not run without one.
  ASSERT_EQ(validity->GetBehaviors(&count, &array), S_OK);
  // The type, the family and the 13 behaviours of a tolerance with a unit basis.
  // AssociatedRefFrame, ToleranceZone and FreeState take indices 2 to 4, which puts UnitBasis at
  // 5.
  EXPECT_EQ(count, 15);
  EXPECT_EQ(NameOf(array[5]), "UnitBasis");
  // Freed before the same variable receives the array of the second annotation, which would
  // otherwise leak this one.
  delete[] array;
  // A behaviour type set by the kernel alone counts the same.
  auto dimension = Annotation(12, "0.1;0.2;25");
  // These attributes have no "!" part and alone give the list without a pattern, so the
  // DimensionPattern found below can come just from this call.
  ASSERT_EQ(dimension->SetBehaviorType(QORDAKLightBehaviorPatternDimension), S_OK);
  validity = QORQuery<QORIDAKSemanticValidity>(dimension.get());
  ASSERT_EQ(validity->GetBehaviors(&count, &array), S_OK);
  // The type, the family and 8 behaviours; without the pattern the count would be 9.
  // DimensionLimits is at index 2, so the pattern follows at 3.
  EXPECT_EQ(count, 10);
  EXPECT_EQ(NameOf(array[3]), "DimensionPattern");
  delete[] array;
}

TEST_F(QOREDAKSemanticValidityLightTest, FramesAndGeometriesHaveTheirKindsLists) {
  QORIDAKLightRefFrame_var frame;
  ASSERT_EQ(container->CreateLightRefFrame(frame.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(frame.get())->SetType(32), S_OK);
  // Success with an empty list, unlike the constructed geometry of type 40 below, for which the
  // call fails.
  EXPECT_EQ(Behaviors(frame), "");
  QORIDAKLightCG_var cylinder, other;
  ASSERT_EQ(container->CreateLightCG(cylinder.Out(), set), S_OK);
  ASSERT_EQ(container->CreateLightCG(other.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(cylinder.get())->SetType(54), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(other.get())->SetType(40), S_OK);
  // The two geometries differ just in their type code, so the list follows from the code and not
  // from the class of object.
  EXPECT_EQ(Behaviors(cylinder), "AssociatedBasicDim");
  EXPECT_EQ(Behaviors(other), "failed");
}

// No attributes are given: type, family and status do not depend on them.
TEST_F(QOREDAKSemanticValidityLightTest, TypeFamilyAndStatus) {
  auto annotation = Annotation(23);
  // The highest bit of the 16-bit value is set on purpose: read as a signed number it would widen
  // to -2, whereas the expected result is 65534.
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(annotation.get())->SetStatus(0xFFFE), S_OK);
  auto validity = QORQuery<QORIDAKSemanticValidity>(annotation.get());
  const IID* type = nullptr;
  const IID* family = nullptr;
  ASSERT_EQ(validity->GetType(&type), S_OK);
  ASSERT_EQ(validity->GetSuperType(&family), S_OK);
  // Stops the test before the null pointers would be dereferenced by the comparisons below.
  ASSERT_TRUE(type && family);
  EXPECT_EQ(*type, IID_QORIDAKFlatness);
  EXPECT_EQ(*family, IID_QORIDAKForm);
  int status = -1;
  EXPECT_EQ(validity->GetStatus(&status), S_OK);
  EXPECT_EQ(status, 0xFFFE) << "widened, not sign-extended";
  // A status that cannot be read leaves the output.
  QORTestFail(annotation, "GetStatus");
  // Set back to a value the status cannot have, so an untouched output can be told from a written
  // one. The call still returns S_OK, so a caller has to preset the variable to notice the failed
  // read.
  status = -1;
  EXPECT_EQ(validity->GetStatus(&status), S_OK);
  EXPECT_EQ(status, -1);
  // Null arguments; the two unserved operations.
  EXPECT_EQ(validity->GetType(nullptr), E_FAIL);
  EXPECT_EQ(validity->GetSuperType(nullptr), E_FAIL);
  EXPECT_EQ(validity->GetStatus(nullptr), E_FAIL);
  int count = 0;
  const IID** array = nullptr;
  // Each output is passed as null in turn with the other one valid, so both checks are exercised
  // separately.
  EXPECT_EQ(validity->GetBehaviors(nullptr, &array), E_FAIL);
  EXPECT_EQ(validity->GetBehaviors(&count, nullptr), E_FAIL);
  EXPECT_EQ(validity->Operation3(), E_NOTIMPL);
  EXPECT_EQ(validity->Operation5(), E_NOTIMPL);
}

TEST_F(QOREDAKSemanticValidityLightTest, ACodeWithoutEntryLeavesTheCallersPointer) {
  auto annotation = Annotation(66);
  auto validity = QORQuery<QORIDAKSemanticValidity>(annotation.get());
  // Its address is what matters, not its content: the tests below compare pointers to see whether
  // the output was written.
  const IID sentinel{};
  const IID* type = &sentinel;
  const IID* family = &sentinel;
  // S_OK does not mean that a type was found. For a code without entry nothing is written, so
  // callers must initialise the pointer; GetBehaviors, by contrast, fails for this same code.
  EXPECT_EQ(validity->GetType(&type), S_OK);
  EXPECT_EQ(validity->GetSuperType(&family), S_OK);
  EXPECT_EQ(type, &sentinel);
  EXPECT_EQ(family, &sentinel);
  // A type code that cannot be read, or an object that is no light object.
  QORTestFail(annotation, "GetType");
  // Here the code itself cannot be read, which is an error, unlike a code that is read but has no
  // entry.
  EXPECT_EQ(validity->GetType(&type), E_FAIL);
  auto other = QORMake<QORTestLateTypeObject>("QORTestNotALightObject");
  // Built directly on the object, since a query on something that is no light object need not lead
  // to this extension.
  QOREDAKSemanticValidityLight detached(other.get());
  EXPECT_EQ(detached.GetSuperType(&family), E_FAIL);
  int count = 0;
  const IID** array = nullptr;
  EXPECT_EQ(detached.GetBehaviors(&count, &array), E_FAIL);
  EXPECT_EQ(array, nullptr);
  // With no object behind it the extension reports the failure instead of dereferencing null.
  QOREDAKSemanticValidityLight none(nullptr);
  EXPECT_EQ(none.GetBehaviors(&count, &array), E_FAIL);
}

// The functions answer 0 or 1 and have no error code, so a null argument, a failed read and a
// plain "no" look the same to the caller.
TEST_F(QOREDAKSemanticValidityLightTest, TheConditionFunctions) {
  auto position = Annotation(7, kToleranceWithUnitBasis);
  auto plain = Annotation(7, kTolerance);
  auto area = Annotation(51);
  auto note = Annotation(2, "Hello");
  auto noa = Annotation(30, "Hi");
  auto text = Annotation(1, "Hello");
  auto unmapped = Annotation(66);
  QORIDAKLightView_var view;
  ASSERT_EQ(container->CreateLightView(view.Out(), set), S_OK);
  QORIDAKLightRefFrame_var frame;
  ASSERT_EQ(container->CreateLightRefFrame(frame.Out(), set), S_OK);
  ASSERT_EQ(QORQuery<QORIDAKLightObject>(frame.get())->SetType(32), S_OK);

  struct Case {
    const char* name;
    int answer;
    int expected;
  };
  // The functions run while this table is being built, so the answers belong to the annotations as
  // set up above; the row for no default annotation holds because one is set after the loop. The
  // behaviour rows answer 0 for the type and the family, although GetBehaviors returns both at
  // indices 0 and 1, while the type rows answer 1 for either.
  const std::vector<Case> cases = {
      {"behaviour: tolerance zone", QORDAKLightCondBehavior(position, &IID_QORIDAKToleranceZone), 1},
      {"behaviour: unit basis with", QORDAKLightCondBehavior(position, &IID_QORIDAKToleranceUnitBasisValue), 1},
      {"behaviour: unit basis without", QORDAKLightCondBehavior(plain, &IID_QORIDAKToleranceUnitBasisValue), 0},
      {"behaviour: the type is none", QORDAKLightCondBehavior(position, &IID_QORIDAKTruePosition), 0},
      {"behaviour: the family is none", QORDAKLightCondBehavior(position, &IID_QORIDAKPosition), 0},
      {"behaviour: a kind without list", QORDAKLightCondBehavior(text, &IID_QORIDAKToleranceZone), 0},
      {"behaviour: no semantic validity", QORDAKLightCondBehavior(view, &IID_QORIDAKToleranceZone), 0},
      {"behaviour: null IID", QORDAKLightCondBehavior(position, nullptr), 0},
      {"behaviour: null object", QORDAKLightCondBehavior(nullptr, &IID_QORIDAKToleranceZone), 0},
      {"restricted area", QORDAKLightCondBehaviorForRA(area), 1},
      {"not a restricted area", QORDAKLightCondBehaviorForRA(position), 0},
      {"restricted area: no entry", QORDAKLightCondBehaviorForRA(unmapped), 0},
      {"restricted area: null", QORDAKLightCondBehaviorForRA(nullptr), 0},
      {"flag note", QORDAKLightCondLOQ(note), 1},
      {"NOA", QORDAKLightCondLOQ(noa), 1},
      {"text is no LOQ", QORDAKLightCondLOQ(text), 0},
      {"LOQ: null", QORDAKLightCondLOQ(nullptr), 0},
      {"type: the type", QORDAKLightCondType(position, &IID_QORIDAKTruePosition), 1},
      {"type: the family", QORDAKLightCondType(position, &IID_QORIDAKPosition), 1},
      {"type: another family", QORDAKLightCondType(position, &IID_QORIDAKForm), 0},
      {"type: a reference frame's family", QORDAKLightCondType(frame, &IID_QORIDAKDatum), 1},
      {"type: a code without entry", QORDAKLightCondType(unmapped, &IID_QORIDAKTruePosition), 0},
      {"type: null IID", QORDAKLightCondType(position, nullptr), 0},
      {"default annotation: none", QORDAKLightCondTypeDefAnnot(position), 0},
      {"default annotation: not an annotation", QORDAKLightCondTypeDefAnnot(frame), 0},
      {"default annotation: null", QORDAKLightCondTypeDefAnnot(nullptr), 0},
  };
  // EXPECT lets the remaining rows be checked after a mismatch, and the name tells which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected) << c.name;

  // Must stay after the table, whose first default annotation row expects 0 for this same object.
  // Once 12 is set, the answer becomes 1.
  ASSERT_EQ(position->SetDefAnnot(12), S_OK);
  EXPECT_EQ(QORDAKLightCondTypeDefAnnot(position), 1);
  // The value 12 is still set, but a read that fails counts as no default annotation.
  QORTestFail(position, "GetDefAnnot");
  EXPECT_EQ(QORDAKLightCondTypeDefAnnot(position), 0);
}

}  // namespace
