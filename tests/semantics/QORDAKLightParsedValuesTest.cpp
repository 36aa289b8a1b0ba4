// Light sets loaded by the parser from a light-model text written by the module's generation answer
// what the full model answers: datum labels and targets, target datums and flags, note texts and
// URLs (URLs holding separators among them), roughness, special texts, default annotations,
// consumable properties, and the hyperlinks of annotations and sets with their types.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "annotations/QORDAKAnnotationIIDs.h"
#include "QORDAKLightServices.h"
#include "QORDAKTypeMapping.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullModelComponents.h"
#include "objectmodeler/QORIAlias.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKConsumable.h"
#include "annotations/QORIDAKDatumSimple.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDefaultAnnotation.h"
#include "annotations/QORIDAKFlagNote.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKRoughness.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIDAKText.h"
#include "annotations/QORIKOVHyperlinksCompExtLinks.h"
#include "annotations/QORILOQURLLink.h"
#include "lightkernel/QORLightRawList.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestRoundTrip.h"

namespace {

std::string Wide(char16_t* text) {
  if (!text) return "-";
  std::string out = QORUnicodeString(text).ConvertToUTF8();
  std::free(text);
  return out;
}

std::string Failed(HRESULT result) { return "failed " + std::to_string(result); }

// The aliases of the items of an annotation list.
std::string Aliases(QORIDAKList* list) {
  if (!list) return "none";
  std::string out;
  for (int i = 0; i < list->Count(); ++i) {
    QORIDAKComponent_var item;
    list->Item(i, item.Out());
    auto alias = QORVar<QORIAlias>::CastTo(item);
    out += (alias ? alias->GetAlias().ConvertToUTF8() : std::string("?")) + " ";
  }
  return out;
}

std::string Hyperlinks(QORBaseUnknown* object) {
  auto links = QORVar<QORIKOVHyperlinksCompExtLinks>::CastTo(object);
  if (!links) return "no interface";
  QOROmxList<HyperlinkCompExtLinks> list;
  links->GetHyperlinks(list);
  std::string out;
  for (int i = 1; i <= list.Size(); ++i)
    out += list[i]->anchorText.ConvertToUTF8() + "|" + list[i]->address.ConvertToUTF8() + "|" +
           std::to_string(list[i]->type) + " ";
  return out;
}

// One reading, made on the full annotation and on the light one alike; it applies when the full
// annotation answers the interface.
struct Reading {
  const char* name;
  IID iid;
  std::function<std::string(QORBaseUnknown*)> read;
};

template <class I, class Read>
Reading On(const char* name, Read read) {
  return {name, I::ClassId(), [read](QORBaseUnknown* object) {
            auto answered = QORVar<I>::CastTo(object);
            return answered ? read(answered.get()) : std::string("no interface");
          }};
}

const std::vector<Reading>& Readings() {
  static const std::vector<Reading> readings = {
      On<QORIDAKDatumSimple>("datum label and targets",
                             [](QORIDAKDatumSimple* datum) {
                               char16_t* label = nullptr;
                               const HRESULT r = datum->GetLabel(&label);
                               QORIDAKList* made = nullptr;
                               datum->GetTargets(&made);
                               const auto targets = QORIDAKList_var::Adopt(made);
                               return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " targets " + Aliases(targets);
                             }),
      On<QORIDAKDatumTarget>("target label, datum and flag",
                             [](QORIDAKDatumTarget* target) {
                               char16_t* label = nullptr;
                               const HRESULT r = target->GetLabel(&label);
                               QORVar<QORIDAKDatumSimple> datum;
                               std::string datumAlias = "none";
                               if (SUCCEEDED(target->GetDatum(datum.Out())) && datum)
                                 datumAlias = QORVar<QORIAlias>::CastTo(datum)->GetAlias().ConvertToUTF8();
                               unsigned char flag = 9;
                               target->GetMovable(&flag);
                               return (SUCCEEDED(r) ? Wide(label) : Failed(r)) + " of " + datumAlias + " flag " +
                                      std::to_string(flag);
                             }),
      On<QORIDAKText>("text",
                      [](QORIDAKText* text) {
                        char16_t* read = nullptr;
                        const HRESULT r = text->GetText(&read);
                        return SUCCEEDED(r) ? Wide(read) : Failed(r);
                      }),
      On<QORIDAKFlagNote>("flag note texts",
                          [](QORIDAKFlagNote* note) {
                            char16_t* first = nullptr;
                            char16_t* second = nullptr;
                            const HRESULT r = note->GetText(&first);
                            std::string out = SUCCEEDED(r) ? Wide(first) : Failed(r);
                            const HRESULT r2 = note->GetSecondText(&second);
                            return out + " / " + (SUCCEEDED(r2) ? Wide(second) : Failed(r2));
                          }),
      // Not served by the full model: read on the light annotations only.
      On<QORIDAKFlagNote>("note URLs",
                          [](QORIDAKFlagNote* note) {
                            std::string out;
                            int count = -1;
                            note->GetNoteURLCount(&count);
                            out += " urls " + std::to_string(count);
                            for (int i = 0; i < count; ++i) {
                              char16_t* url = nullptr;
                              out += " " + (SUCCEEDED(note->GetNoteURL(i, &url)) ? Wide(url) : std::string("x"));
                            }
                            return out;
                          }),
      On<QORIDAKRoughness>("roughness",
                           [](QORIDAKRoughness* roughness) {
                             int first = 0, second = 0;
                             const HRESULT r = roughness->GetFirstValue(&first);
                             roughness->GetSecondValue(&second);
                             std::string out =
                                 SUCCEEDED(r) ? std::to_string(first) + " " + std::to_string(second) : Failed(r);
                             for (int k = 1; k <= 9; ++k) {
                               char16_t* text = nullptr;
                               out += " " + (SUCCEEDED(roughness->GetRoughnessText(k, &text)) ? Wide(text) : "x");
                             }
                             return out;
                           }),
      On<QORIDAKSpecialText>("special text",
                             [](QORIDAKSpecialText* special) {
                               QORIDAKList* made = nullptr;
                               const HRESULT r = special->GetAssociatedAnnotations(&made);
                               const auto list = QORIDAKList_var::Adopt(made);
                               return SUCCEEDED(r) ? Aliases(list) : Failed(r);
                             }),
      On<QORIDAKDefaultAnnotation>("default annotation",
                                   [](QORIDAKDefaultAnnotation* defaults) {
                                     int flag = -1, number = -1;
                                     defaults->IsDefaultAnnotation(&flag);
                                     defaults->GetDefaultAnnotationNumber(&number, 0);
                                     return std::to_string(flag) + " " + std::to_string(number);
                                   }),
      On<QORIDAKConsumable>("consumable",
                            [](QORIDAKConsumable* consumable) {
                              unsigned char value = 9;
                              const HRESULT r = consumable->GetConsumable(&value);
                              return FAILED(r) ? Failed(r) : std::to_string(value);
                            }),
      On<QORILOQURLLink>("URLs",
                         [](QORILOQURLLink* link) {
                           std::unique_ptr<QORListValQORUnicodeString> urls;
                           const HRESULT r = link->GetURLList(urls);
                           if (FAILED(r)) return Failed(r);
                           if (!urls) return std::string("no list");
                           std::string out;
                           for (const QORUnicodeString& url : *urls) out += url.ConvertToUTF8() + " ";
                           int count = -1;
                           link->GetURLCount(&count);
                           return out + "count " + std::to_string(count);
                         }),
      {"hyperlinks", IID_QORIKOVHyperlinksCompExtLinks, &Hyperlinks},
  };
  return readings;
}

class QORDAKLightParsedValuesTest : public testing::Test {
 protected:
  void SetUp() override { QORRegisterFullModelComponents(); }
  void TearDown() override {
    if (light) light->Reset();
    QORRegisterFullModelComponents(false);
  }

  QORFullAnnotation* Make(const char* name, const IID& type, const IID& family, std::initializer_list<IID> answered) {
    QORFullAnnotation* a = full->CreateAnnotation(answered);
    a->Answer(type);
    a->SetSemanticType(type, family);
    a->SetAlias(QORUnicodeString(name));
    a->SetNodeNames(QORListValQORUnicodeString{QORUnicodeString(name)});
    a->SetRepresentation(QORTestBagRep(u"rep", 0x100u + static_cast<std::uint32_t>(built.size())));
    built.push_back(a);
    return a;
  }

  void BuildModel() {
    full->SetAlias(QORUnicodeString(u"Set"));
    full->AddHyperlink({QORUnicodeString(u"Set page"), QORUnicodeString(u"http://set.example/"), 0});
    // A set's hyperlinks are written with its reference standards.
    full->SetReferenceStandardTexts(QORListValQORUnicodeString{u"ISO 1101", u"2017", u"Geometrical tolerancing"});

    QORFullAnnotation* note =
        Make("Note.1", IID_QORIDAKFlagNote, IID_QORIDAKNonSemantic, {IID_QORIDAKFlagNote, IID_QORILOQURLLink});
    note->SetText(QORUnicodeString(u"Check; then ship"));
    note->SetSecondText(QORUnicodeString(u"see sheet 2"));
    note->SetURLs(
        QORListValQORUnicodeString{QORUnicodeString(u"http://a.example/x;y=1"), QORUnicodeString(u"file:///c:/p#q")});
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
    target->SetDatum(datum);
    target->SetMovable(1);
    target->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"x;1")});
    datum->AddTarget(target);
    QORFullAnnotation* other = Make("Target.A2", IID_QORIDAKDatumTarget, IID_QORIDAKDatum, {IID_QORIDAKDatumTarget});
    other->SetLabel(QORUnicodeString(u"A2"));
    other->SetDatum(datum);
    datum->AddTarget(other);

    QORFullAnnotation* roughness =
        Make("Roughness.1", IID_QORIDAKRoughness, IID_QORIDAKNonSemantic, {IID_QORIDAKRoughness, IID_QORILOQURLLink});
    roughness->SetRoughnessValues(3, 1);
    roughness->SetRoughnessText(1, QORUnicodeString(u"Ra"));
    roughness->SetRoughnessText(2, QORUnicodeString(u"0.8"));
    roughness->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"r;2;Rz")});

    QORFullAnnotation* text =
        Make("Text.1", IID_QORIDAKText, IID_QORIDAKNonSemantic, {IID_QORIDAKText, IID_QORILOQURLLink});
    text->SetText(QORUnicodeString(u"Plain; text"));
    text->SetURLs(QORListValQORUnicodeString{QORUnicodeString(u"u")});
    text->SetSpecialText({static_cast<QORIDAKComponent*>(datum), static_cast<QORIDAKComponent*>(target)});

    QORFullAnnotation* position =
        Make("Position.1", IID_QORIDAKTruePosition, IID_QORIDAKPosition, {IID_QORIDAKToleranceZone});
    position->SetToleranceValue(0.1);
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
    ASSERT_EQ(QORVar<QORIAlias>::CastTo(lightAnnotation)->GetAlias().ConvertToUTF8(), name);
    for (const Reading& reading : Readings()) {
      if (!built[i]->Answers(reading.iid) || std::string(reading.name) == "note URLs") continue;
      EXPECT_EQ(reading.read(lightAnnotation), reading.read(fullAnnotation)) << reading.name;
    }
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
  const auto read = [](const char* name, QORBaseUnknown* object) {
    for (const Reading& reading : Readings())
      if (std::string(reading.name) == name) return reading.read(object);
    return std::string("no reading");
  };
  EXPECT_EQ(read("flag note texts", at(0)), "Check; then ship / see sheet 2");
  EXPECT_EQ(read("note URLs", at(0)), " urls 2 http://a.example/x;y=1 file:///c:/p#q");
  EXPECT_EQ(read("hyperlinks", at(0)), "Norm|http://norms.example/|0 Relation|rel-7|8 Element|xml-9|16 ");
  EXPECT_EQ(read("datum label and targets", at(1)), "A targets Target.A1 Target.A2 ");
  EXPECT_EQ(read("URLs", at(1)), "http://d.example/a;3;4 count 1");
  EXPECT_EQ(read("target label, datum and flag", at(2)), "A1 of Datum.A flag 1");
  EXPECT_EQ(read("target label, datum and flag", at(3)), "A2 of Datum.A flag 0");
  EXPECT_EQ(read("roughness", at(4)), "3 1 Ra 0.8 - - - - - - -");
  EXPECT_EQ(read("URLs", at(4)), "r;2;Rz count 1");
  EXPECT_EQ(read("text", at(5)), "Plain; text");
  EXPECT_EQ(read("special text", at(5)), "Datum.A Target.A1 ");
  EXPECT_EQ(read("default annotation", at(6)), "1 2");
  EXPECT_EQ(read("consumable", at(6)), "1");
}

TEST_F(QORDAKLightParsedValuesTest, TheSetKeepsItsHyperlinks) {
  BuildModel();
  GenerateAndParse();
  EXPECT_EQ(Hyperlinks(light), Hyperlinks(static_cast<QORIKOVSet*>(full.get())));
  EXPECT_EQ(Hyperlinks(light), "Set page|http://set.example/|0 ");
  // An annotation without hyperlinks answers, with none.
  const QORLightRawList* annotations = nullptr;
  ASSERT_EQ(light->GetDAKList(&annotations), S_OK);
  EXPECT_EQ(Hyperlinks(annotations->Item(1)), "");
}

TEST_F(QORDAKLightParsedValuesTest, ASetWithoutReferenceStandardsHasNoHyperlinksWritten) {
  BuildModel();
  full->SetReferenceStandardTexts(QORListValQORUnicodeString{});
  GenerateAndParse();
  EXPECT_EQ(Hyperlinks(light), "");
}

}  // namespace
