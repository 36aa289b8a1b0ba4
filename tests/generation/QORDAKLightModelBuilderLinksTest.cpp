// Extraction of the links of full annotations as positions in the gathered collections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightModelBuilder.h"
#include "QORTestExtraction.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullGeometry.h"
#include "fullmodel/QORFullTTRS.h"

namespace {

using Aux = QORFullAnnotationFacts::AuxPlane;

// Three gathered annotations and one that is not gathered.
class QORBuilderLinksTest : public QORExtractionTest {
 protected:
  // The listed interfaces are the ones the annotation answers; the tests add links and failures to
  // it afterwards.
  QORFullAnnotation* Make(std::initializer_list<IID> answered = {}) { return set->CreateAnnotation(answered); }

  // Must stay the first data member: members are initialised in the order of their declaration,
  // and the annotations below are created from this set.
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullAnnotation* a1 = Make();
  QORFullAnnotation* a2 = Make();
  QORFullAnnotation* a3 = Make();
  // Comes from the same set as the others but is left out of the gathered list, so looking it up
  // there must fail.
  QORFullAnnotation* outside = Make();
  // Positions count from 1 in this order: a1 is 1, a2 is 2 and a3 is 3. That leaves 0 free to mean
  // not found.
  QORRawCollPV annotations = QORTestGathered({a1, a2, a3});
  QORDAKLightModelBuilder builder;
};

// The result is E_FAIL even when a position was stored, so a caller has to look at the position
// itself: 2 for a gathered frame, 0 for one not in the list, unchanged when there is no frame.
TEST_F(QORBuilderLinksTest, RefFrameStoresThePositionAndAnswersFailureInEveryCase) {
  QORFullAnnotation* frame1 = Make({IID_QORIDAKReferenceFrame});
  QORFullAnnotation* frame2 = Make({IID_QORIDAKReferenceFrame});
  QORFullAnnotation* stray = Make({IID_QORIDAKReferenceFrame});
  const QORRawCollPV frames = QORTestGathered({frame1, frame2});
  struct Case {
    const char* name;
    QORBaseUnknown* frame;
    // Tells an association that holds a null frame from no association at all; both leave the
    // position alone.
    bool associated;
    int expected;
  };
  const Case cases[] = {
      {"gathered frame", frame2, true, 2},
      {"frame not gathered", stray, true, 0},
      {"associated without a frame", nullptr, true, 7},
      {"no associated frame", nullptr, false, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* tolerance = Make();
    if (c.associated) tolerance->SetAssociatedRefFrame(c.frame);
    // The marker 7 is outside the possible positions 0 to 2, so it proves that the method did not
    // write.
    int position = 7;
    EXPECT_EQ(builder.ExtractRefFrame(tolerance, frames, &position), E_FAIL);
    EXPECT_EQ(position, c.expected);
  }
  EXPECT_EQ(builder.ExtractRefFrame(nullptr, frames, nullptr), E_FAIL);
}

// Each gathered annotation adds its position and a space, in the order of the text's own list. For
// a3, outside and a1 that gives "3 1 ", with nothing added for the one that is not gathered.
TEST_F(QORBuilderLinksTest, AssociatedListsTheGatheredAnnotationsOfASpecialTextThatListsThem) {
  QORFullAnnotation* text = Make();
  text->SetSpecialText({a3, outside, a1});
  // The leading ">" shows that the positions are appended to the caller's text and do not replace
  // it.
  QORUnicodeString positions(u">");
  EXPECT_EQ(builder.ExtractAssociated(text, annotations, positions), S_OK);
  EXPECT_EQ(positions.ConvertToUTF8(), ">3 1 ");

  // The same kind of links, but with the flag off, so the empty outcome comes from the flag and
  // not from the list.
  text->SetSpecialText({a3, a1}, false);
  positions = QORUnicodeString(u">");
  EXPECT_EQ(builder.ExtractAssociated(text, annotations, positions), S_OK);
  EXPECT_EQ(positions.ConvertToUTF8(), ">") << "a special text that does not list its annotations";
  EXPECT_EQ(builder.ExtractAssociated(Make(), annotations, positions), S_OK);
  EXPECT_EQ(positions.ConvertToUTF8(), ">");
}

TEST_F(QORBuilderLinksTest, PointingListsEveryPositionIncludingThoseNotGathered) {
  QORFullAnnotation* tolerance = Make();
  tolerance->AddAssociatedBasicDim(a2);
  // Gives 0 in the list instead of being skipped, so the positions stay in step with the links;
  // the basic dimension extraction tested next drops such an entry.
  tolerance->AddAssociatedBasicDim(outside);
  QORRawCollint positions;
  EXPECT_EQ(builder.ExtractPointingDAK(tolerance, annotations, positions), S_OK);
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{2, 0}));

  // Without associated basic dimensions the method takes the linked annotations instead, in the
  // order they were added.
  QORFullAnnotation* basic = Make();
  basic->AddLinkedAnnotation(a3);
  basic->AddLinkedAnnotation(a1);
  // Emptied before each new call so that the comparison shows what that one call added.
  positions.RemoveAll();
  EXPECT_EQ(builder.ExtractPointingDAK(basic, annotations, positions), S_OK);
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{3, 1}));

  // The associated basic dimensions come first when an object answers both.
  basic->AddAssociatedBasicDim(a2);
  positions.RemoveAll();
  // The linked a3 and a1 are still there but must not appear: the two sources are alternatives and
  // are not merged.
  EXPECT_EQ(builder.ExtractPointingDAK(basic, annotations, positions), S_OK);
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{2}));

  EXPECT_EQ(builder.ExtractPointingDAK(Make(), annotations, positions), E_FAIL);
  EXPECT_EQ(builder.ExtractPointingDAK(nullptr, annotations, positions), E_FAIL);
  // When the first source cannot be read the method fails and does not turn to the linked
  // annotations, although this object has two.
  basic->FailOperation("GetBasicDims");
  EXPECT_EQ(builder.ExtractPointingDAK(basic, annotations, positions), E_FAIL) << "no list";
}

// The annotation outside the list is left out and reported, yet the call succeeds: a2, outside and
// a3 give 2 and 3 with a single report.
TEST_F(QORBuilderLinksTest, BasicDimensionsSkipWhatIsNotGatheredAndReportIt) {
  QORFullAnnotation* tolerance = Make();
  tolerance->AddAssociatedBasicDim(a2);
  tolerance->AddAssociatedBasicDim(outside);
  tolerance->AddAssociatedBasicDim(a3);
  QORRawCollint positions;
  EXPECT_EQ(builder.ExtractBasicDimFromDAK(QORBaseUnknown_var(tolerance), annotations, positions), S_OK);
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{2, 3}));
  EXPECT_EQ(Reports(), (std::vector<std::string>{"BOOL IS FALSE: "}));

  positions.RemoveAll();
  // Having no associated basic dimensions is a normal case, answered with S_OK and no positions.
  EXPECT_EQ(builder.ExtractBasicDimFromDAK(QORBaseUnknown_var(a1), annotations, positions), S_OK);
  EXPECT_TRUE(positions.IsEmpty()) << "no associated basic dimensions";
  // A list that exists but cannot be read is an error, unlike a missing one.
  tolerance->FailOperation("GetBasicDims");
  EXPECT_EQ(builder.ExtractBasicDimFromDAK(QORBaseUnknown_var(tolerance), annotations, positions), E_UNEXPECTED);
  EXPECT_TRUE(positions.IsEmpty());
}

TEST_F(QORBuilderLinksTest, GroupAppendsEveryMemberWith0ForOneNotGathered) {
  QORFullAnnotation* member = Make();
  // The member order is kept and the middle entry becomes 0, so the result is 1, 0, 3 with one
  // number for each member.
  member->SetOrderGroup(std::vector<QORBaseUnknown*>{a1, outside, a3});
  QORRawCollint positions;
  EXPECT_EQ(builder.ExtractGroup(member, annotations, positions), S_OK);
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{1, 0, 3}));

  // The order group itself remains but has no list to read, which is a different path from an
  // annotation without a group.
  member->SetOrderGroup(std::nullopt);
  EXPECT_EQ(builder.ExtractGroup(member, annotations, positions), E_FAIL) << "a group without a list";
  EXPECT_EQ(builder.ExtractGroup(Make(), annotations, positions), E_FAIL) << "no order group";
  // Still the result of the first call, so neither failing call added or removed anything.
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{1, 0, 3}));
}

TEST_F(QORBuilderLinksTest, ComplementaryFeaturesSkipNullAndUngatheredFeatures) {
  QORFullAnnotation* principal = Make();
  principal->AddComplementaryFeature(a3);
  // The null entry and the one not gathered are both skipped, but with different reports, and the
  // entries after them are still handled: a3 and a2 give 3 and 2.
  principal->AddComplementaryFeature(nullptr);
  principal->AddComplementaryFeature(outside);
  principal->AddComplementaryFeature(a2);
  QORRawCollint positions;
  EXPECT_EQ(builder.ExtractComplementaryFeatures(QORBaseUnknown_var(principal), annotations, positions), S_OK);
  EXPECT_EQ(QORTestInts(positions), (std::vector<int>{3, 2}));
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER : NULL handler", "BOOL IS FALSE: "}));

  positions.RemoveAll();
  EXPECT_EQ(builder.ExtractComplementaryFeatures(QORBaseUnknown_var(a1), annotations, positions), S_OK);
  EXPECT_EQ(builder.ExtractComplementaryFeatures(nullptr, annotations, positions), E_UNEXPECTED);
  // An empty gathered list is refused outright, even though the annotation does have features to
  // look up.
  EXPECT_EQ(builder.ExtractComplementaryFeatures(QORBaseUnknown_var(principal), QORRawCollPV(), positions),
            E_UNEXPECTED);
  EXPECT_TRUE(positions.IsEmpty());
}

// Two values mean that there is no position: -1 when no direction applies or can be read, which is
// still S_OK, and 0 with E_UNEXPECTED when a direction exists but was not gathered.
TEST_F(QORBuilderLinksTest, MovableDirectionIsThePositionOfTheTargetsDirection) {
  auto ttrs1 = QORMake<QORFullTTRS>();
  auto ttrs2 = QORMake<QORFullTTRS>();
  auto stray = QORMake<QORFullTTRS>();
  const QORRawCollPV ttrs = QORTestGathered({ttrs1.get(), ttrs2.get()});
  struct Case {
    const char* name;
    bool target;
    QORBaseUnknown* direction;
    bool failing;
    int expected;
    HRESULT result;
  };
  const Case cases[] = {
      {"gathered direction", true, ttrs2.get(), false, 2, S_OK},
      {"direction not gathered", true, stray.get(), false, 0, E_UNEXPECTED},
      {"target without direction", true, nullptr, false, -1, S_OK},
      {"direction that cannot be read", true, ttrs1.get(), true, -1, S_OK},
      {"not a datum target", false, ttrs1.get(), false, -1, S_OK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* annotation = c.target ? Make({IID_QORIDAKDatumTarget}) : Make();
    // Set on the plain annotation as well, so its -1 is due to its not being a datum target and
    // not to a missing direction.
    annotation->SetMovableDirection(c.direction);
    if (c.failing) annotation->FailOperation("GetMovableDirection");
    // Neither 42 nor any other earlier value survives; each case in the table writes the position.
    int position = 42;
    EXPECT_EQ(builder.ExtractMovableDirection(annotation, ttrs, position), c.result);
    EXPECT_EQ(position, c.expected);
  }
  int position = 42;
  EXPECT_EQ(builder.ExtractMovableDirection(nullptr, ttrs, position), E_UNEXPECTED);
}

TEST_F(QORBuilderLinksTest, AxisSystemIsWrittenOnlyWhenGathered) {
  auto ttrs1 = QORMake<QORFullTTRS>();
  auto ttrs2 = QORMake<QORFullTTRS>();
  auto ttrs3 = QORMake<QORFullTTRS>();
  auto stray = QORMake<QORFullTTRS>();
  const QORRawCollPV ttrs = QORTestGathered({ttrs1.get(), ttrs2.get(), ttrs3.get()});
  QORFullAnnotation* frame = Make({IID_QORIDAKReferenceFrame});
  const QORBaseUnknown_var handle(frame);
  QORUnicodeString text(u"kept");
  EXPECT_EQ(builder.ExtractAxisSystem(handle, ttrs, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"kept")) << "no axis system";
  frame->SetAxisSystemTTRS(ttrs3.get());
  // With nothing gathered the lookup is skipped and the call succeeds, although the frame has an
  // axis system by now.
  EXPECT_EQ(builder.ExtractAxisSystem(handle, QORRawCollPV(), text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"kept")) << "no TTRS gathered";
  EXPECT_EQ(builder.ExtractAxisSystem(handle, ttrs, text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(u"3"));
  // A list with entries that lacks the axis system is an error, and the 3 written before must
  // stay.
  frame->SetAxisSystemTTRS(stray.get());
  EXPECT_EQ(builder.ExtractAxisSystem(handle, ttrs, text), E_UNEXPECTED);
  EXPECT_EQ(text, QORUnicodeString(u"3"));
  EXPECT_EQ(builder.ExtractAxisSystem(nullptr, ttrs, text), E_INVALIDARG);
}

TEST_F(QORBuilderLinksTest, AuxiliaryFeaturesAreAlwaysFiveTextsInTheirOrder) {
  auto cg1 = QORMake<QORFullGeometry>();
  QORFullAnnotation* datum4 = Make({IID_QORIDAKDatumSimple});
  QORFullAnnotation* basic = Make({IID_QORIDAKBasicDim});
  QORFullAnnotation* datumOutside = Make({IID_QORIDAKDatumSimple});
  // The first two entries only fill places, so that the basic dimension lands at 3 and the datum
  // at 4 and the positions cannot be mixed up.
  const QORRawCollPV gathered = QORTestGathered({a1, a2, basic, datum4});
  // A separate list for the geometry plane: its expected 1 is a position here and not among the
  // annotations.
  const QORRawCollPV geometries = QORTestGathered({cg1.get()});
  struct Case {
    const char* name;
    // Planes not listed stay unset and give an empty text, while a plane whose object was not
    // gathered gives "0".
    std::vector<std::pair<Aux, QORBaseUnknown*>> planes;
    // Name of the read that must fail, or null for none. Only the text of that plane becomes
    // empty; the intersection plane next to it still gives "4".
    const char* failing;
    // The slot of a text tells which plane it belongs to: orientation, the two orientation angles,
    // intersection, collection. Empty texts hold the places, so a lone collection plane is still
    // the fifth text.
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"only a collection plane at 4", {{Aux::CollectionDF, datum4}}, nullptr, {"", "", "", "", "4"}},
      {"every plane",
       {{Aux::OrientationDF, datum4},
        {Aux::OrientationAngleCG, cg1.get()},
        {Aux::OrientationAngleTED, basic},
        {Aux::IntersectionDF, datumOutside},
        {Aux::CollectionDF, datum4}},
       nullptr,
       {"4", "1", "3", "0", "4"}},
      {"a plane of the wrong kind is none", {{Aux::OrientationAngleTED, datum4}}, nullptr, {"", "", "", "", ""}},
      {"a read that fails",
       {{Aux::OrientationDF, datum4}, {Aux::IntersectionDF, datum4}},
       "GetOrientationPlaneDF",
       {"", "", "", "4", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QORFullAnnotation* tolerance = Make();
    for (const auto& [plane, object] : c.planes) tolerance->SetAuxPlane(plane, object);
    if (c.failing) tolerance->FailOperation(c.failing);
    QORListValQORUnicodeString texts;
    EXPECT_EQ(builder.ExtractAuxiliaryFeatures(QORBaseUnknown_var(tolerance), gathered, geometries, texts), S_OK);
    EXPECT_EQ(QORTestTexts(texts), c.expected);
  }
  // An annotation without the indicator gives an empty list and not five empty texts, so callers
  // have to check the size before they index into it.
  QORListValQORUnicodeString texts;
  EXPECT_EQ(builder.ExtractAuxiliaryFeatures(QORBaseUnknown_var(a1), gathered, geometries, texts), S_OK);
  EXPECT_TRUE(texts.IsEmpty()) << "no auxiliary feature indicator";
  EXPECT_EQ(builder.ExtractAuxiliaryFeatures(nullptr, gathered, geometries, texts), E_UNEXPECTED);
  // With both lists empty the call is refused, where the same annotation was accepted with the
  // filled lists.
  EXPECT_EQ(builder.ExtractAuxiliaryFeatures(QORBaseUnknown_var(a1), QORRawCollPV(), QORRawCollPV(), texts),
            E_UNEXPECTED);
  EXPECT_TRUE(texts.IsEmpty());
}

}  // namespace
