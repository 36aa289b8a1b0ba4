// Extraction of the identity, kind and values of full annotations.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "QORDAKLightModelBuilder.h"
#include "QORTestExtraction.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKSetTextContent.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "lightkernel/QORDAKLightContainer.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORIDAKLightModel.h"

namespace {

// Creates full annotations with chosen facts, passes each to one extraction method of the light
// model builder, and checks the returned HRESULT together with the output. The set makes the
// annotations and the builder reads them; both are fixture members, so each test starts with new
// ones. Outputs begin with a marker value such as 77 or -7, which tells a value left alone from
// one that was written. FailOperation makes a named read fail, which is how the tests reach the
// fallback values. Null annotations are tried too, and their result differs from method to method.
class QORBuilderIdentityTest : public QORExtractionTest {
 protected:
  // The list names the interfaces that the new annotation answers; with an empty list it is a
  // plain annotation, which many tests use as the negative case. The tests never release the
  // returned pointer.
  QORFullAnnotation* Make(std::initializer_list<IID> answered = {}) { return set->CreateAnnotation(answered); }

  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORDAKLightModelBuilder builder;
};

// --- ExtractType ---------------------------------------------------------------------------------

struct TypeCase {
  const char* name;
  // Runs on a new plain annotation just before the extraction, so facts do not carry over from one
  // case to the next.
  std::function<void(QORFullAnnotation&)> setup;
  // Equals the preset in the cases where the method must not write at all.
  unsigned short expected;
};

// Two kinds of failure are kept apart. A pair that is read but not in the table gives 66, as
// flatness with the datum family does, while a type or family that cannot be read leaves the
// caller's value alone.
TEST_F(QORBuilderIdentityTest, TypeIsTheCodeOfThePairOr66AndKeepsTheCallersValueWhenUnread) {
  // Differs from the codes 23, 1 and 66 expected below, so finding it afterwards proves that
  // nothing was written.
  const unsigned short preset = 77;
  const TypeCase cases[] = {
      {"flatness in the form family",
       [](QORFullAnnotation& a) { a.SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm); }, 23},
      {"text in the non-semantic family",
       [](QORFullAnnotation& a) { a.SetSemanticType(IID_QORIDAKText, IID_QORIDAKNonSemantic); }, 1},
      {"a pair the table does not know",
       [](QORFullAnnotation& a) { a.SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKDatum); }, 66},
      {"no semantic validity", [](QORFullAnnotation&) {}, preset},
      {"validity without a type", [](QORFullAnnotation& a) { a.AnswerFact(IID_QORIDAKSemanticValidity); }, preset},
      {"family read fails",
       [](QORFullAnnotation& a) {
         // This pair would give 23, as in the first case, so only the failing read can explain why
         // the preset survives.
         a.SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm);
         a.FailOperation("GetSuperType");
       },
       preset},
      {"type read fails",
       [](QORFullAnnotation& a) {
         a.SetSemanticType(IID_QORIDAKFlatness, IID_QORIDAKForm);
         a.FailOperation("GetType");
       },
       preset},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = Make();
    c.setup(*annotation);
    unsigned short type = preset;
    EXPECT_EQ(builder.ExtractType(annotation, type), S_OK);
    EXPECT_EQ(type, c.expected);
  }
  // A null annotation is not an error here: the result is S_OK and the value stays as it was.
  unsigned short type = preset;
  EXPECT_EQ(builder.ExtractType(nullptr, type), S_OK);
  EXPECT_EQ(type, preset);
}

TEST_F(QORBuilderIdentityTest, StatusIsStoredOnlyWhenRead) {
  QORFullAnnotation* annotation = Make();
  // Still 9 after the first call, because the annotation has no semantic validity until a status
  // is set.
  unsigned short status = 9;
  EXPECT_EQ(builder.ExtractStatus(annotation, status), S_OK);
  EXPECT_EQ(status, 9) << "no semantic validity";
  annotation->SetStatus(3);
  EXPECT_EQ(builder.ExtractStatus(annotation, status), S_OK);
  EXPECT_EQ(status, 3);
  // The new status 5 cannot be read, so the 3 from the call before must remain. The result is
  // still S_OK, so the caller cannot tell from it whether a status was stored.
  annotation->SetStatus(5);
  annotation->FailOperation("GetStatus");
  EXPECT_EQ(builder.ExtractStatus(annotation, status), S_OK);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(builder.ExtractStatus(nullptr, status), S_OK);
}

// --- ExtractSubType ------------------------------------------------------------------------------

TEST_F(QORBuilderIdentityTest, SubTypeIsOneOrTwoForADimensionAndAnswersOneForAnythingElse) {
  struct Case {
    const char* name;
    std::function<void(QORFullAnnotation&)> setup;
    unsigned short expected;
    // S_FALSE marks an annotation that is not a dimension; its subtype is still written, as 0.
    HRESULT result;
  };
  const Case cases[] = {
      {"not a dimension", [](QORFullAnnotation&) {}, 0, S_FALSE},
      {"kind 1", [](QORFullAnnotation& a) { a.SetDimensionKind(1); }, 1, S_OK},
      {"kind 2", [](QORFullAnnotation& a) { a.SetDimensionKind(2); }, 2, S_OK},
      {"kind 0", [](QORFullAnnotation& a) { a.SetDimensionKind(0); }, 2, S_OK},
      {"kind read fails (stays 1)",
       [](QORFullAnnotation& a) {
         // Kind 2 would give 2 if it were read, so the expected 1 can only be the value used
         // before the read.
         a.SetDimensionKind(2);
         a.FailOperation("GetDimensionKind");
       },
       1, S_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = Make();
    c.setup(*annotation);
    // Replaced in each case, including the S_FALSE one, so a caller's earlier value does not
    // survive this method.
    unsigned short subType = 99;
    EXPECT_EQ(builder.ExtractSubType(annotation, subType), c.result);
    EXPECT_EQ(subType, c.expected);
  }
}

// --- ExtractDefAnnot -----------------------------------------------------------------------------

TEST_F(QORBuilderIdentityTest, DefaultAnnotationCodeIsOneOrTenPlusItsNumber) {
  struct Case {
    const char* name;
    // An empty optional stands for a read that leaves this output unwritten, which shows the value
    // the builder starts from.
    std::optional<int> flag;
    // With flag 1 the code is 10 plus this number, so 3 gives 13 and 0 gives 10. A number that is
    // not written counts as -1 and gives 9. With another flag, or none written, the number is
    // ignored and the code is 1.
    std::optional<int> number;
    int expected;
  };
  const Case cases[] = {
      {"flag 1, number 3", 1, 3, 13},
      {"flag 0", 0, 3, 1},
      {"flag 2", 2, 3, 1},
      {"flag 1, number 0", 1, 0, 10},
      {"flag 1, the number is not written", 1, std::nullopt, 9},
      {"the flag is not written", std::nullopt, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = Make();
    annotation->SetDefaultAnnotation(c.flag, c.number);
    int code = -7;
    EXPECT_EQ(builder.ExtractDefAnnot(annotation, &code), S_OK);
    EXPECT_EQ(code, c.expected);
  }
  // A plain annotation fails, yet the code is still overwritten: it goes from -7 to 0.
  int code = -7;
  EXPECT_EQ(builder.ExtractDefAnnot(Make(), &code), E_FAIL) << "a plain annotation";
  EXPECT_EQ(code, 0);
  EXPECT_EQ(builder.ExtractDefAnnot(nullptr, &code), E_FAIL);
  EXPECT_EQ(builder.ExtractDefAnnot(Make(), nullptr), E_FAIL);
}

// --- ExtractValue --------------------------------------------------------------------------------

TEST_F(QORBuilderIdentityTest, ValueIsTheToleranceTheWidthOfTheLimitsOr1eMinus5) {
  struct Case {
    const char* name;
    // A function rather than a finished annotation, so each object is created only when the loop
    // reaches its case.
    std::function<QORFullAnnotation*()> make;
    double expected;
  };
  const Case cases[] = {
      {"neither tolerance nor dimension", [&] { return Make({IID_QORIDAKText}); }, 1e-5},
      {"dimension with limits 0.2 and -0.1",
       [&] {
         // This case and the next hold the same limits in opposite order. Both expect 0.2 - (-0.1)
         // = 0.3, so the width must not depend on which limit comes first.
         auto* a = Make({IID_QORIDAKDimensionLimits});
         a->SetLimits(0.2, -0.1);
         return a;
       },
       0.2 - -0.1},
      {"dimension with limits -0.1 and 0.2",
       [&] {
         auto* a = Make({IID_QORIDAKDimensionLimits});
         a->SetLimits(-0.1, 0.2);
         return a;
       },
       0.2 - -0.1},
      {"dimension whose limits cannot be read",
       [&] {
         auto* a = Make({IID_QORIDAKDimensionLimits});
         a->SetLimits(1.0, 2.0);
         // Readable limits of 1.0 and 2.0 would give 1.0. A dimension that cannot be read gives
         // 0.0 and not the 1e-5 used elsewhere as the default.
         a->FailOperation("GetLimits");
         return a;
       },
       0.0},
      {"tolerance 0.05",
       [&] {
         auto* a = Make({IID_QORIDAKToleranceZone});
         a->SetToleranceValue(0.05);
         return a;
       },
       0.05},
      {"tolerance whose value cannot be read",
       [&] {
         auto* a = Make({IID_QORIDAKToleranceZone});
         a->SetToleranceValue(0.05);
         // Unlike the unreadable dimension, an unreadable tolerance falls back to 1e-5.
         a->FailOperation("GetValue");
         return a;
       },
       1e-5},
      {"tolerance that is also a dimension",
       [&] {
         auto* a = Make({IID_QORIDAKToleranceZone, IID_QORIDAKDimensionLimits});
         a->SetToleranceValue(0.5);
         // These limits would give a width of 2.0; the expected 0.5 shows that the tolerance value
         // wins when an annotation answers both.
         a->SetLimits(3.0, 1.0);
         return a;
       },
       0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No case expects a negative value, so -1.0 can only mean that the output was not written.
    double value = -1.0;
    EXPECT_EQ(builder.ExtractValue(c.make(), &value), S_OK);
    EXPECT_DOUBLE_EQ(value, c.expected);
  }
  double value = -1.0;
  EXPECT_EQ(builder.ExtractValue(nullptr, &value), E_FAIL);
  EXPECT_EQ(builder.ExtractValue(Make(), nullptr), E_FAIL);
  // Covers the call with the null annotation, which had the address of this variable and must not
  // have written to it.
  EXPECT_EQ(value, -1.0);
}

// --- ExtractFreeState, ExtractMovable, ExtractParallelOnScreen -----------------------------------

TEST_F(QORBuilderIdentityTest, FreeStateIsReadOnlyForADimension) {
  struct Case {
    const char* name;
    std::vector<IID> answered;
    bool failing;
    int expected;
  };
  const Case cases[] = {
      {"tolerance with a free state", {IID_QORIDAKToleranceZone, IID_QORIDAKFreeState}, false, -1},
      {"dimension with a free state", {IID_QORIDAKDimension, IID_QORIDAKFreeState}, false, 1},
      {"dimension whose free state cannot be read", {IID_QORIDAKDimension, IID_QORIDAKFreeState}, true, -1},
      {"dimension without free state", {IID_QORIDAKDimension}, false, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = Make();
    for (const IID& iid : c.answered) annotation->Answer(iid);
    // The state is set to 1 in all the cases, so an expected -1 comes from the interfaces the
    // annotation answers or from the failing read, not from a missing value.
    annotation->SetFreeState(1);
    if (c.failing) annotation->FailOperation("GetFreeState");
    // The marker must disappear in each case: without a readable free state the method writes -1
    // and still answers S_OK.
    int freeState = 42;
    EXPECT_EQ(builder.ExtractFreeState(annotation, freeState), S_OK);
    EXPECT_EQ(freeState, c.expected);
  }
  int freeState = 42;
  EXPECT_EQ(builder.ExtractFreeState(nullptr, freeState), E_UNEXPECTED);
  EXPECT_EQ(Reports().back(), "ON POINTER : ");
}

TEST_F(QORBuilderIdentityTest, MovableIsTheDatumTargetsFlag) {
  QORFullAnnotation* target = Make({IID_QORIDAKDatumTarget});
  target->SetMovable(1);
  unsigned char movable = 7;
  EXPECT_EQ(builder.ExtractMovable(target, movable), S_OK);
  EXPECT_EQ(movable, 1);
  // The flag falls back to 0 when the read fails; the 1 from the call before does not survive.
  target->FailOperation("GetMovable");
  EXPECT_EQ(builder.ExtractMovable(target, movable), S_OK);
  EXPECT_EQ(movable, 0);
  // Set again because the value is already 0 here, and a second 0 would not show that the method
  // wrote it.
  movable = 7;
  EXPECT_EQ(builder.ExtractMovable(Make(), movable), S_OK);
  EXPECT_EQ(movable, 0) << "not a datum target";
  EXPECT_EQ(builder.ExtractMovable(nullptr, movable), E_UNEXPECTED);
}

TEST_F(QORBuilderIdentityTest, ParallelOnScreenReadsBothFlagsEachDefaultingTo0) {
  QORFullAnnotation* annotation = Make();
  unsigned char parallel = 5, zoomable = 5;
  // Without the interface the call is refused and both markers stay, whereas a failing read
  // further down gives 0 for that flag and S_OK.
  EXPECT_EQ(builder.ExtractParallelOnScreen(annotation, parallel, zoomable), E_INVALIDARG);
  EXPECT_EQ(parallel, 5);
  EXPECT_EQ(zoomable, 5);
  annotation->SetParallelToScreen(1, 1);
  EXPECT_EQ(builder.ExtractParallelOnScreen(annotation, parallel, zoomable), S_OK);
  EXPECT_EQ(parallel, 1);
  EXPECT_EQ(zoomable, 1);
  // Only the flag whose read fails drops to 0; the other is still read as 1.
  annotation->FailOperation("IsZoomable");
  EXPECT_EQ(builder.ExtractParallelOnScreen(annotation, parallel, zoomable), S_OK);
  EXPECT_EQ(parallel, 1);
  EXPECT_EQ(zoomable, 0);
  EXPECT_EQ(builder.ExtractParallelOnScreen(nullptr, parallel, zoomable), E_INVALIDARG);
}

// --- ExtractAlias, ExtractNodeName, GetValidationString ------------------------------------------

TEST_F(QORBuilderIdentityTest, AliasAndNodeNameKeepTheCallersTextWhenThereIsNone) {
  QORFullAnnotation* annotation = Make();
  QORUnicodeString text(u"kept");
  EXPECT_EQ(builder.ExtractAlias(annotation, text), S_OK);
  EXPECT_EQ(builder.ExtractNodeName(annotation, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"kept"));
  // An empty list and a missing list are separate cases, and in neither may the method take a
  // first name or clear the text.
  annotation->SetNodeNames(QORListValQORUnicodeString{});
  EXPECT_EQ(builder.ExtractNodeName(annotation, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"kept")) << "an empty list of names";
  annotation->SetNodeNames(std::nullopt);
  EXPECT_EQ(builder.ExtractNodeName(annotation, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"kept")) << "no list at all";

  annotation->SetAlias(QORUnicodeString(u"Flatness.1"));
  // Two names are given to show that the first one in the list becomes the node name.
  annotation->SetNodeNames(QORListValQORUnicodeString{QORUnicodeString(u"Main"), QORUnicodeString(u"Other")});
  EXPECT_EQ(builder.ExtractAlias(annotation, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"Flatness.1"));
  EXPECT_EQ(builder.ExtractNodeName(annotation, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"Main"));
  annotation->FailOperation("GetIdentificators");
  // Put back because the text is "Main" by now, so a kept text and a name read again would look
  // the same.
  text = QORUnicodeString(u"kept");
  EXPECT_EQ(builder.ExtractNodeName(annotation, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"kept"));

  EXPECT_EQ(builder.ExtractAlias(nullptr, text), E_FAIL);
  EXPECT_EQ(builder.ExtractNodeName(nullptr, text), E_FAIL);
}

TEST_F(QORBuilderIdentityTest, ValidationStringIsTheTextContentOfALightObjectOnly) {
  QORUnicodeString text(u"kept");
  EXPECT_EQ(builder.GetValidationString(nullptr, text), E_UNEXPECTED);
  EXPECT_EQ(Reports().back(), "ON POINTER : ");
  // S_FALSE means that the object has no such text content, in contrast to E_UNEXPECTED for a null
  // object; the text is left alone.
  EXPECT_EQ(builder.GetValidationString(Make(), text), S_FALSE) << "a full annotation";
  EXPECT_EQ(text, QORUnicodeString(u"kept"));

  // The light model is built in steps that depend on each other: the container creates a set, then
  // a model in that set, and the text is stored through the model's text content interface.
  auto container = QORMake<QORDAKLightContainer>();
  QORIDAKLightSet_var lightSet;
  ASSERT_EQ(container->CreateLightSet(lightSet.Out(), nullptr), S_OK);
  QORIDAKLightModel_var light;
  ASSERT_EQ(container->CreateLightModel(light.Out(), lightSet), S_OK);
  auto content = QORVar<QORIDAKSetTextContent>::CastTo(light);
  ASSERT_TRUE(content);
  ASSERT_TRUE(SUCCEEDED(content->SetTextContent(QORUnicodeString(u"checked 2024"))));
  EXPECT_EQ(builder.GetValidationString(light, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"checked 2024"));
}

}  // namespace
