// Light sets loaded by the parser from a light-model text written by the module's generation answer
// what the full model answers: the set's ISO default specifications, the auxiliary feature
// indicators and order groups of its tolerances, the type, family and behaviours of its
// annotations, and its principal and complementary features.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestRoundTrip.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKBasicDim.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKDimensionPattern.h"
#include "annotations/QORIDAKGeometry.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKOrderGroup.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKSetISODefaultSpecifications.h"
#include "annotations/QORIDAKToleranceAuxFeatIndicator.h"
#include "annotations/QORIDAKToleranceUnitBasisValue.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVComplementaryFeature.h"
#include "annotations/QORIKOVPrincipalFeature.h"
#include "annotations/QORISOSpecServices.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "objectmodeler/QORIAlias.h"

namespace {

// What an object is called in these readings: constructed geometry by its kind, anything else by
// its alias.
std::string NameOf(QORBaseUnknown* object) {
  // A null object reads as "none", so a getter that hands out nothing and one that fails come out
  // alike in the readings built on this.
  if (!object) return "none";
  // Geometry is asked for before the alias, so an object that answers both interfaces is still
  // named by its kind.
  if (QORQuery<QORIDAKGeometry>(object)) return "geometry";
  auto alias = QORQuery<QORIAlias>(object);
  return alias ? alias->GetAlias().ConvertToUTF8() : std::string("?");
}

// Joins the names with single spaces. A null list gives "no list" and an empty one gives "", so
// the two stay apart in the expected strings.
std::string Names(QORIDAKList* list) {
  if (!list) return "no list";
  std::string out;
  for (int i = 0; i < list->Count(); ++i) {
    // Declared inside the loop so that a position that yields no item reads as "none" and does not
    // repeat the name before it.
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    out += (i ? " " : "") + NameOf(item);
  }
  return out;
}

template <class I>
std::string Plane(QORIDAKToleranceAuxFeatIndicator* indicator, HRESULT (QORIDAKToleranceAuxFeatIndicator::*op)(I**)) {
  I* plane = nullptr;
  const HRESULT hr = (indicator->*op)(&plane);
  // The pointer is adopted before the result is looked at, so that the reference the getter handed
  // out is given back on both ways out.
  auto held = QORVar<I>::Adopt(plane);
  // A failing getter and a successful one that hands out null both read "none"; the result code
  // does not reach the comparison.
  return FAILED(hr) ? std::string("none") : NameOf(held);
}

// The names of the interfaces of the type-code table that these annotations use.
std::string IIDName(const IID* iid) {
  // An interface missing here reads "other" on the full and the light side alike, and two
  // different ones would then compare equal. A type newly used in the model needs its row here, or
  // the type reading proves nothing for it.
  static const std::vector<std::pair<IID, const char*>> names = {
      {IID_QORIDAKTruePosition, "TruePosition"}, {IID_QORIDAKPosition, "Position"},
      {IID_QORIDAKFlatness, "Flatness"},         {IID_QORIDAKForm, "Form"},
      {IID_QORIDAKDatumSimple, "DatumSimple"},   {IID_QORIDAKDatum, "Datum"},
      {IID_QORIDAKLinearDimension, "Linear"},    {IID_QORIDAKDimension, "Dimension"},
      {IID_QORIDAKBasicDim, "BasicDim"},
  };
  // A null pointer is what the reading starts with, so "none" also stands for a type or family
  // that the annotation did not give.
  if (!iid) return "none";
  // Compared by value, because the pointer that an annotation answers need not be the address of
  // the constant copied into the table.
  for (const auto& [known, name] : names)
    if (known == *iid) return name;
  return "other";
}

// One named question to an annotation. The function takes a plain QORBaseUnknown, so that the same
// question can be put to a full and to a light object and the two strings compared.
struct Reading {
  const char* name;
  std::function<std::string(QORBaseUnknown*)> read;
};

template <class I>
Reading On(const char* name, std::function<std::string(I*)> read) {
  // The queried interface is held in a local while the reader runs. An object without it reads "no
  // interface", the exact text by which the comparison test skips a reading.
  return {name, [read](QORBaseUnknown* object) {
            auto answered = QORQuery<I>(object);
            return answered ? read(answered.get()) : std::string("no interface");
          }};
}

// Readings that the full annotations answer too.
const std::vector<Reading>& Shared() {
  // Built on the first call and then shared. The names serve as lookup keys in the second test, so
  // renaming one here means renaming it there.
  static const std::vector<Reading> readings = {
      On<QORIDAKSemanticValidity>("type and family",
                                  [](QORIDAKSemanticValidity* validity) {
                                    // Both start as null because the results of the two calls are
                                    // not checked: a failing call then reads "none" and not a
                                    // stray pointer.
                                    const IID* type = nullptr;
                                    const IID* family = nullptr;
                                    validity->GetType(&type);
                                    validity->GetSuperType(&family);
                                    return IIDName(type) + "/" + IIDName(family);
                                  }),
      On<QORIDAKToleranceAuxFeatIndicator>("auxiliary feature indicators",
                                           [](QORIDAKToleranceAuxFeatIndicator* i) {
                                             using A = QORIDAKToleranceAuxFeatIndicator;
                                             // The five places are fixed by position: orientation
                                             // datum, orientation angle as geometry, orientation
                                             // angle as dimension, intersection, collection. The
                                             // expected strings count on this order.
                                             return Plane(i, &A::GetOrientationPlaneDF) + " " +
                                                    Plane(i, &A::GetOrientationPlaneAngleCG) + " " +
                                                    Plane(i, &A::GetOrientationPlaneAngleTED) + " " +
                                                    Plane(i, &A::GetIntersectionPlaneDF) + " " +
                                                    Plane(i, &A::GetCollectionPlaneDF);
                                           }),
      On<QORIDAKOrderGroup>("order group",
                            [](QORIDAKOrderGroup* group) {
                              // The list handed out is adopted by the temporary in the next
                              // statement but one, which lives until Names has built its string.
                              QORIDAKList* members = nullptr;
                              group->GetMembers(&members);
                              return Names(QORIDAKList_var::Adopt(members));
                            }),
      On<QORIKOVPrincipalFeature>("complementary features",
                                  [](QORIKOVPrincipalFeature* principal) {
                                    QORListValQORBaseUnknown_var features;
                                    principal->GetComplementaryFeatures(features);
                                    // The text ends at the colon and each feature brings its own
                                    // leading space, so an annotation without features reads "not
                                    // principal:" with nothing behind it.
                                    std::string out = principal->IsPrincipalFeature() ? "principal:" : "not principal:";
                                    for (const QORBaseUnknown_var& feature : features) out += " " + NameOf(feature);
                                    return out;
                                  }),
  };
  return readings;
}

// Readings of the light annotations only (the full model does not serve them).
std::string Behaviors(QORBaseUnknown* object) {
  // Gives the length of the behaviour array and the index at which the unit basis and the
  // dimension pattern interfaces stand in it. "15 unit basis at 5" thus means fifteen entries,
  // with the unit basis at index 5.
  auto validity = QORQuery<QORIDAKSemanticValidity>(object);
  int count = 0;
  const IID** array = nullptr;
  // On failure the function leaves before the array is touched or freed, so a failing GetBehaviors
  // is expected to hand out no memory.
  if (!validity || FAILED(validity->GetBehaviors(&count, &array))) return "failed";
  std::string out = std::to_string(count);
  // The first two entries are counted but not looked at, so an interface found there would not
  // show in the text.
  for (int i = 2; i < count; ++i) {
    const IID& iid = *array[i];
    if (iid == IID_QORIDAKToleranceUnitBasisValue) out += " unit basis at " + std::to_string(i);
    if (iid == IID_QORIDAKDimensionPattern) out += " pattern at " + std::to_string(i);
  }
  // The caller frees the array of pointers, with delete[]. The interface identifiers that it
  // points to are not freed.
  delete[] array;
  return out;
}

// Reads the link from the complementary side. An annotation that complements nothing gives
// "complements nothing none", where the last word is the name of the null principal.
std::string Principal(QORBaseUnknown* object) {
  auto complementary = QORQuery<QORIKOVComplementaryFeature>(object);
  if (!complementary) return "no interface";
  QORBaseUnknown_var principal;
  complementary->GetPrincipalFeature(principal);
  return (complementary->IsComplementaryFeature() ? "complements " : "complements nothing ") + NameOf(principal);
}

// The ISO default specifications of a set: the three operators, then per index the flag and text.
std::string ISO(QORBaseUnknown* set) {
  // Makes one line out of the set's specifications, for instance "5 3 2 0:- 1:form filter 0:-
  // 1:location filter": three operators, then flag and text for the indices 0 to 3.
  auto specifications = QORQuery<QORIDAKSetISODefaultSpecifications>(set);
  if (!specifications) return "no interface";
  int linear = 0, angular = 0, form = 0;
  std::string out;
  // A failing call leaves its code in brackets at the front of the line. Different success codes
  // leave no trace, which is why the second test checks S_QOR_DONE on its own.
  const auto code = [&out](HRESULT hr) {
    if (FAILED(hr)) out += "[" + std::to_string(hr) + "]";
  };
  code(specifications->GetLinearSizeOperator(linear));
  code(specifications->GetAngularSizeOperator(angular));
  code(specifications->GetFormAssociation(form));
  out += std::to_string(linear) + " " + std::to_string(angular) + " " + std::to_string(form);
  for (int index = 0; index < 4; ++index) {
    // The 9 is neither of the expected flags, so a call that writes nothing shows as "9:" and does
    // not pass for an absent filter.
    unsigned char present = 9;
    // The dash stays where no text is fetched, which tells an absent filter from one whose text is
    // empty.
    QORUnicodeString text("-");
    specifications->HasToleranceFeatureFiltering(index, present);
    if (present) specifications->GetToleranceFeatureFiltering(index, text);
    out += " " + std::to_string(present) + ":" + text.ConvertToUTF8();
  }
  return out;
}

class QORDAKLightParsedSemanticsTest : public testing::Test {
 protected:
  // The component factories have to be registered before a test body builds the full model and
  // loads the light one; the model itself is created earlier, with the fixture's members.
  void SetUp() override {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    // The ISO services both ways: numbers to symbols for the writer, and back for the light set.
    QORRegisterISOSpecServices();
  }
  void TearDown() override {
    // Undoes the registrations in the reverse order of SetUp, so that nothing stays registered for
    // the tests that follow in the same process.
    QORRegisterISOSpecServices(false);
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }

  // Creates a named annotation in the full set and remembers it. The number passed last is worked
  // out before the vector grows, so the first annotation gets 0x100, the second 0x101 and so on,
  // and no two share one.
  QORFullAnnotation* Make(const char* name, const IID& type, const IID& family, std::initializer_list<IID> answered) {
    return built.emplace_back(QORTestNamedAnnotation(*full, QORUnicodeString(name), type, family, answered, u"rep",
                                                     0x100u + static_cast<std::uint32_t>(built.size())));
  }

  // The order of the Make calls is the index used in the tests: 0 Datum.A, 1 Datum.B, 2 Basic.1, 3
  // Position.1, 4 Position.2, 5 Flatness.1, 6 Dimension.1. A new annotation goes at the end, or
  // the indices in the second test have to move.
  void BuildModel() {
    full->SetAlias(QORUnicodeString(u"Set"));
    // A linear "GN" beside an angular "GG": "GG" is a linear modifier too.
    full->SetISODefaultSpecifications(5, 3, 2);
    // The indices 1 and 3 get a text while 0 and 2 stay without, so that present and absent
    // filters alternate and a shift by one index shows.
    full->SetToleranceFeatureFilteringValue(1, QORUnicodeString(u"form filter"));
    full->SetToleranceFeatureFilteringValue(3, QORUnicodeString(u"location filter"));

    QORFullAnnotation* datumA = Make("Datum.A", IID_QORIDAKDatumSimple, IID_QORIDAKDatum, {IID_QORIDAKDatumSimple});
    datumA->SetLabel(QORUnicodeString(u"A"));
    QORFullAnnotation* datumB = Make("Datum.B", IID_QORIDAKDatumSimple, IID_QORIDAKDatum, {IID_QORIDAKDatumSimple});
    datumB->SetLabel(QORUnicodeString(u"B"));
    QORFullAnnotation* basic =
        Make("Basic.1", IID_QORIDAKBasicDim, IID_QORIDAKDimension, {IID_QORIDAKDimensionLimits, IID_QORIDAKBasicDim});
    basic->SetDimensionValue(30.0);

    // Position.1 has the unit basis and Position.2 does not, though both are of the same type. The
    // expected behaviour counts, 15 and 14, differ by that one interface.
    QORFullAnnotation* first = Make("Position.1", IID_QORIDAKTruePosition, IID_QORIDAKPosition,
                                    {IID_QORIDAKToleranceZone, IID_QORIDAKToleranceUnitBasisValue});
    first->SetToleranceValue(0.1);
    first->SetUnitBasis(0.5, 0.25);
    QORFullAnnotation* second =
        Make("Position.2", IID_QORIDAKTruePosition, IID_QORIDAKPosition, {IID_QORIDAKToleranceZone});
    second->SetToleranceValue(0.2);
    QORFullAnnotation* flatness = Make("Flatness.1", IID_QORIDAKFlatness, IID_QORIDAKForm, {IID_QORIDAKToleranceZone});
    flatness->SetToleranceValue(0.05);
    QORFullAnnotation* dimension = Make("Dimension.1", IID_QORIDAKLinearDimension, IID_QORIDAKDimension,
                                        {IID_QORIDAKDimensionLimits, IID_QORIDAKDimensionPattern});
    // Limits of opposite sign keep the upper and the lower one apart; two equal values would hide
    // an exchange.
    dimension->SetLimits(0.1, -0.1);
    dimension->SetDimensionValue(25.0);
    // This 3 is the number of elements in the pattern. The 3 in the expected "10 pattern at 3" is
    // an index into the behaviour array and has nothing to do with it.
    dimension->SetPatternCount(3);

    using Aux = QORFullAnnotationFacts::AuxPlane;
    // The cast chooses the interface through which the annotation is passed on as a
    // QORBaseUnknown.
    first->SetAuxPlane(Aux::OrientationDF, static_cast<QORIDAKComponent*>(datumA));
    // The angle given as constructed geometry is left out: the light-model text holds no
    // constructed-geometry nodes for it to point at yet.
    first->SetAuxPlane(Aux::OrientationAngleTED, static_cast<QORIDAKComponent*>(basic));
    // A different datum than the orientation plane's, so that a mix-up of the two planes would
    // show in the reading.
    first->SetAuxPlane(Aux::CollectionDF, static_cast<QORIDAKComponent*>(datumB));
    // The group contains both positions, and both are given the same vector below, so each is
    // expected to answer the whole group, itself included.
    const std::vector<QORBaseUnknown*> group = {static_cast<QORIDAKComponent*>(first),
                                                static_cast<QORIDAKComponent*>(second)};
    first->SetOrderGroup(group);
    second->SetOrderGroup(group);
    // The link is entered on the principal's side only. That Position.2 and Flatness.1 name
    // Position.1 as their principal after loading has to follow from this one direction.
    first->AddComplementaryFeature(static_cast<QORIDAKComponent*>(second));
    first->AddComplementaryFeature(static_cast<QORIDAKComponent*>(flatness));
  }

  // Writes the full set as text and loads that text into light. The assertions on the list come
  // before any test indexes it.
  void GenerateAndParse() {
    QORUnicodeString text;
    QORTestXmlNode document;
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndLoad(full.get(), text, document, light));
    // The list is borrowed from the light set and not released here, so light has to stay alive
    // while annotations is used.
    ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
    ASSERT_NE(annotations, nullptr);
    // The tests pair light and full annotations by index, which makes sense only if none was
    // dropped or added on the way.
    ASSERT_EQ(annotations->Count(), static_cast<int>(built.size()));
  }

  // Light annotation at the zero-based position of its full counterpart in built. The pointer
  // comes from the list without being wrapped, so it serves as long as the set does.
  QORBaseUnknown* At(int i) const { return annotations->Item(i); }

  QORFullAnnotationSet_var full = QORMake<QORFullAnnotationSet>();
  // Plain pointers in order of creation; the vector itself keeps nothing alive and relies on full.
  std::vector<QORFullAnnotation*> built;
  QORIDAKLightSet_var light;
  const QORLightRawList* annotations = nullptr;
  // As a member it exists before SetUp runs, so reports from registration, building, writing and
  // loading all count when a test asks for an empty log.
  QORTestLogCapture log;
};

// Compares by question and not by fixed text: whatever the full annotation answers is what the
// light one must answer.
TEST_F(QORDAKLightParsedSemanticsTest, TheLoadedAnnotationsAnswerWhatTheFullOnesAnswer) {
  BuildModel();
  GenerateAndParse();
  for (std::size_t i = 0; i < built.size(); ++i) {
    QORBaseUnknown* fullAnnotation = static_cast<QORIDAKComponent*>(built[i]);
    SCOPED_TRACE(NameOf(fullAnnotation));
    // Fatal, because once the order differs the readings below would compare unrelated annotations
    // and bury the real cause.
    ASSERT_EQ(NameOf(At(static_cast<int>(i))), NameOf(fullAnnotation));
    for (const Reading& reading : Shared()) {
      const std::string fullAnswer = reading.read(fullAnnotation);
      // Decided by the full side alone. A light annotation may answer more interfaces than its
      // full counterpart, and that is no difference to report.
      if (fullAnswer == "no interface") continue;
      EXPECT_EQ(reading.read(At(static_cast<int>(i))), fullAnswer) << reading.name;
    }
  }
  // Both sides go through the same function, so a failure code on the full side would have to turn
  // up on the light side too.
  EXPECT_EQ(ISO(light), ISO(static_cast<QORIKOVSet*>(full.get())));
  EXPECT_TRUE(log.Reports().empty());
}

// Spells the answers out as literals, which catches a value that is lost before both sides are
// read and would compare equal in the test above.
TEST_F(QORDAKLightParsedSemanticsTest, TheValuesThatMatterReadBackExactly) {
  BuildModel();
  GenerateAndParse();
  // Finds a reading by its name. A misspelt name gives "no reading", which fails the comparison
  // with the text expected and so cannot pass unnoticed.
  const auto read = [](const char* name, QORBaseUnknown* object) {
    for (const Reading& reading : Shared())
      if (std::string(reading.name) == name) return reading.read(object);
    return std::string("no reading");
  };
  EXPECT_EQ(ISO(light), "5 3 2 0:- 1:form filter 0:- 1:location filter");
  int linear = 0;
  // ISO() shows failing codes only, so the particular success code of the operator is checked
  // here.
  EXPECT_EQ(QORQuery<QORIDAKSetISODefaultSpecifications>(light.get())->GetLinearSizeOperator(linear), S_QOR_DONE);

  EXPECT_EQ(read("type and family", At(3)), "TruePosition/Position");
  EXPECT_EQ(read("type and family", At(5)), "Flatness/Form");
  EXPECT_EQ(read("type and family", At(6)), "Linear/Dimension");
  // Place by place: orientation datum Datum.A, no angle as geometry, angle dimension Basic.1, no
  // intersection plane, collection datum Datum.B.
  EXPECT_EQ(read("auxiliary feature indicators", At(3)), "Datum.A none Basic.1 none Datum.B");
  EXPECT_EQ(read("auxiliary feature indicators", At(4)), "none none none none none");
  EXPECT_EQ(read("order group", At(3)), "Position.1 Position.2");
  // The second member answers the same list in the same order, not one that starts with itself.
  EXPECT_EQ(read("order group", At(4)), "Position.1 Position.2");
  // An annotation outside any group hands out an empty list; a null one would read "no list".
  EXPECT_EQ(read("order group", At(5)), "");
  EXPECT_EQ(read("complementary features", At(3)), "principal: Position.2 Flatness.1");
  EXPECT_EQ(read("complementary features", At(4)), "not principal:");

  // The behaviour types that the attribute strings carry, whatever was asked before.
  EXPECT_EQ(Behaviors(At(3)), "15 unit basis at 5");
  // One entry fewer than for Position.1, and no unit basis named, since this position was built
  // without it.
  EXPECT_EQ(Behaviors(At(4)), "14");
  EXPECT_EQ(Behaviors(At(5)), "11");
  EXPECT_EQ(Behaviors(At(6)), "10 pattern at 3");
  EXPECT_EQ(Behaviors(At(0)), "4");
  EXPECT_EQ(Behaviors(At(2)), "9");

  // The principal is found from the complementary annotation, although the model was given the
  // link from Position.1 only.
  EXPECT_EQ(Principal(At(4)), "complements Position.1");
  EXPECT_EQ(Principal(At(5)), "complements Position.1");
  // The principal itself complements nothing, so the trailing "none" is the name of a null object.
  EXPECT_EQ(Principal(At(3)), "complements nothing none");
  EXPECT_TRUE(log.Reports().empty());
}

}  // namespace
