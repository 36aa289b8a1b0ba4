// Light sets loaded by the parser from a light-model text written by the module's generation answer
// what the full model answers: datum labels and targets, target datums and flags, note texts and
// URLs (URLs holding separators among them), roughness, special texts, default annotations,
// consumable properties, and the hyperlinks of annotations and sets with their types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORAnnotationReadings.h"
#include "QORDAKLightServices.h"
#include "QORDAKTypeMapping.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestRoundTrip.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORILOQURLLink.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullModelComponents.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "objectmodeler/QORIAlias.h"

namespace {

class QORDAKLightParsedValuesTest : public testing::Test {
 protected:
  void SetUp() override { QORRegisterFullModelComponents(); }
  void TearDown() override { QORRegisterFullModelComponents(false); }

  // The annotation's place in built is its index in the loaded list, and the number passed last
  // rises with it from 0x100.
  QORFullAnnotation* Make(const char* name, const IID& type, const IID& family, std::initializer_list<IID> answered) {
    return built.emplace_back(QORTestNamedAnnotation(*full, QORUnicodeString(name), type, family, answered, u"rep",
                                                     0x100u + static_cast<std::uint32_t>(built.size())));
  }

  // The indices used in the tests follow from the order here: 0 Note.1, 1 Datum.A, 2 Target.A1, 3
  // Target.A2, 4 Roughness.1, 5 Text.1, 6 Position.1.
  void BuildModel() {
    full->SetAlias(QORUnicodeString(u"Set"));
    full->AddHyperlink({QORUnicodeString(u"Set page"), QORUnicodeString(u"http://set.example/"), 0});
    // A set's hyperlinks are written with its reference standards.
    full->SetReferenceStandardTexts(QORListValQORUnicodeString{u"ISO 1101", u"2017", u"Geometrical tolerancing"});

    QORFullAnnotation* note =
        Make("Note.1", IID_QORIDAKFlagNote, IID_QORIDAKNonSemantic, {IID_QORIDAKFlagNote, IID_QORILOQURLLink});
    // The semicolon belongs to the text, although the same character separates values in the
    // written form. It has to come back as part of one text.
    note->SetText(QORUnicodeString(u"Check; then ship"));
    note->SetSecondText(QORUnicodeString(u"see sheet 2"));
    note->SetURLs(
        QORListValQORUnicodeString{QORUnicodeString(u"http://a.example/x;y=1"), QORUnicodeString(u"file:///c:/p#q")});
    // Three links with three different type numbers, 0, 8 and 16, so that a type that is lost or
    // given to the wrong link shows in the reading.
    note->AddHyperlink({QORUnicodeString(u"Norm"), QORUnicodeString(u"http://norms.example/"), 0});
    note->AddHyperlink({QORUnicodeString(u"Relation"), QORUnicodeString(u"rel-7"), 8});
    note->AddHyperlink({QORUnicodeString(u"Element"), QORUnicodeString(u"xml-9"), 16});

    QORFullAnnotation* datum = Make("Datum.A", IID_QORIDAKDatumSimple, IID_QORIDAKDatum,
                                    {IID_QORIDAKDatumSimple, IID_QORIKOVDatumSimple, IID_QORILOQURLLink});
    datum->SetLabel(QORUnicodeString(u"A"));
    // A URL holding the separators of the value part.
    datum->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"http://d.example/a;3;4")});
    QORFullAnnotation* target =
        Make("Target.A1", IID_QORIDAKDatumTarget, IID_QORIDAKDatum, {IID_QORIDAKDatumTarget, IID_QORILOQURLLink});
    target->SetLabel(QORUnicodeString(u"A1"));
    // The link between datum and target is entered from both ends: the target names its datum
    // here, and the datum lists the target below. The readings of both ends are checked
    // separately.
    target->SetDatum(datum);
    // Target.A1 is movable and Target.A2 is left as made, so the flag is tested with both values.
    target->SetMovable(1);
    // Ends in a separator and a digit, so that a reader splitting at semicolons would take the 1
    // for a value of its own.
    target->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"x;1")});
    datum->AddTarget(target);
    QORFullAnnotation* other = Make("Target.A2", IID_QORIDAKDatumTarget, IID_QORIDAKDatum, {IID_QORIDAKDatumTarget});
    other->SetLabel(QORUnicodeString(u"A2"));
    other->SetDatum(datum);
    datum->AddTarget(other);

    QORFullAnnotation* roughness =
        Make("Roughness.1", IID_QORIDAKRoughness, IID_QORIDAKNonSemantic, {IID_QORIDAKRoughness, IID_QORILOQURLLink});
    roughness->SetRoughnessValues(3, 1);
    // Texts are set at two indices out of the nine that the reading lists; the other seven come
    // back as dashes.
    roughness->SetRoughnessText(1, QORUnicodeString(u"Ra"));
    roughness->SetRoughnessText(2, QORUnicodeString(u"0.8"));
    // Built like a run of roughness values, so that a URL cut at its separators would spill into
    // the fields beside it.
    roughness->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"r;2;Rz")});

    QORFullAnnotation* text =
        Make("Text.1", IID_QORIDAKText, IID_QORIDAKNonSemantic, {IID_QORIDAKText, IID_QORILOQURLLink});
    text->SetText(QORUnicodeString(u"Plain; text"));
    text->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"u")});
    // The text refers to two other annotations of the same set, which the loaded text must find
    // again as objects and not as names.
    text->SetSpecialText({static_cast<QORIDAKComponent*>(datum), static_cast<QORIDAKComponent*>(target)});

    QORFullAnnotation* position =
        Make("Position.1", IID_QORIDAKTruePosition, IID_QORIDAKPosition, {IID_QORIDAKToleranceZone});
    position->SetToleranceValue(0.1);
    // Two different numbers, so that an exchange of the pair would not go unseen.
    position->SetDefaultAnnotation(1, 2);
    position->SetConsumable(1);
  }

  // Generation in the plain form, then the parser.
  void GenerateAndParse() {
    QORUnicodeString text;
    QORTestXmlNode document;
    ASSERT_NO_FATAL_FAILURE(QORTestGenerateAndLoad(full.get(), text, document, light));
  }

  QORFullAnnotationSet_var full = QORMake<QORFullAnnotationSet>();
  std::vector<QORFullAnnotation*> built;
  QORIDAKLightSet_var light;
  QORTestLogCapture log;
};

// Puts the same readings to each full annotation and to its light counterpart and compares them
// one by one.
TEST_F(QORDAKLightParsedValuesTest, TheLoadedAnnotationsAnswerWhatTheFullOnesAnswer) {
  BuildModel();
  GenerateAndParse();
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
  ASSERT_NE(annotations, nullptr);
  ASSERT_EQ(annotations->Count(), static_cast<int>(built.size()));
  for (std::size_t i = 0; i < built.size(); ++i) {
    QORBaseUnknown* lightAnnotation = annotations->Item(static_cast<int>(i));
    QORBaseUnknown* fullAnnotation = static_cast<QORIDAKComponent*>(built[i]);
    const std::string name = QORVar<QORIAlias>::CastTo(fullAnnotation)->GetAlias().ConvertToUTF8();
    SCOPED_TRACE(name);
    // Checked before the values, since a different order would make every later comparison
    // meaningless.
    ASSERT_EQ(QORVar<QORIAlias>::CastTo(lightAnnotation)->GetAlias().ConvertToUTF8(), name);
    const auto expected = QORReadAnnotation(fullAnnotation, fullAnnotation);
    // The first argument is the full annotation in both calls, and only the object being read
    // differs. The two results can then be compared entry by entry.
    const auto got = QORReadAnnotation(fullAnnotation, lightAnnotation);
    // Fatal, because the loop below uses one index for both results and would otherwise run past
    // the shorter one.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k].second, expected[k].second) << got[k].first;
  }
  EXPECT_TRUE(log.Reports().empty());
}

TEST_F(QORDAKLightParsedValuesTest, TheValuesThatMatterReadBackExactly) {
  // The same values spelled out, so that a reading that both sides got wrong the same way shows.
  BuildModel();
  GenerateAndParse();
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
  auto at = [&](int i) { return annotations->Item(i); };
  const auto read = &QORReadAnnotationValue;
  EXPECT_EQ(read("flag note texts", at(0)), "Check; then ship / see sheet 2");
  // Two URLs, counted and listed whole: the semicolon in the first and the # in the second have
  // not split them.
  EXPECT_EQ(read("note URLs", at(0)), " urls 2 http://a.example/x;y=1 file:///c:/p#q");
  // Each link reads as name, address and type between bars, followed by a space, hence the blank
  // at the end.
  EXPECT_EQ(read("hyperlinks", at(0)), "Norm|http://norms.example/|0 Relation|rel-7|8 Element|xml-9|16 ");
  EXPECT_EQ(read("datum label and targets", at(1)), "A targets A1 A2 ");
  // The URL count is part of the reading only where it is not the number of URLs listed.
  EXPECT_EQ(read("URLs", at(1)), "http://d.example/a;3;4 ");
  EXPECT_EQ(read("target label and datum", at(2)), "A1 of A");
  // Read together with the 0 for Target.A2 below: the flag belongs to the one target it was set
  // on.
  EXPECT_EQ(read("target movable", at(2)), "1");
  EXPECT_EQ(read("target label and datum", at(3)), "A2 of A");
  EXPECT_EQ(read("target movable", at(3)), "0");
  // The two values 3 and 1 come first, then the nine texts, of which the first two are set.
  EXPECT_EQ(read("roughness", at(4)), "3 1 Ra 0.8 - - - - - - -");
  EXPECT_EQ(read("URLs", at(4)), "r;2;Rz ");
  EXPECT_EQ(read("text", at(5)), "Plain; text");
  EXPECT_EQ(read("special text", at(5)), "Datum.A Target.A1 ");
  EXPECT_EQ(read("default annotation", at(6)), "1 2");
  EXPECT_EQ(read("consumable", at(6)), "1");
}

TEST_F(QORDAKLightParsedValuesTest, TheSetKeepsItsHyperlinks) {
  BuildModel();
  GenerateAndParse();
  // The set is compared with its full counterpart first and then with the literal text, so that an
  // empty answer on both sides would not pass.
  EXPECT_EQ(QORReadAnnotationValue("hyperlinks", light),
            QORReadAnnotationValue("hyperlinks", static_cast<QORIKOVSet*>(full.get())));
  EXPECT_EQ(QORReadAnnotationValue("hyperlinks", light), "Set page|http://set.example/|0 ");
  // An annotation without hyperlinks answers, with none.
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
  EXPECT_EQ(QORReadAnnotationValue("hyperlinks", annotations->Item(1)), "");
}

TEST_F(QORDAKLightParsedValuesTest, ASetWithoutReferenceStandardsHasNoHyperlinksWritten) {
  BuildModel();
  // Replaces the standards given by BuildModel but leaves the hyperlink in the full set. The empty
  // reading below therefore shows that it was not written, not that it was missing from the model.
  full->SetReferenceStandardTexts(QORListValQORUnicodeString{});
  GenerateAndParse();
  EXPECT_EQ(QORReadAnnotationValue("hyperlinks", light), "");
}

}  // namespace
