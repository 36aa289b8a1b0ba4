// The AnnotationSet nodes that the set walk writes from full sets, and a whole light-model document
// of a set holding one annotation of each family, read back with Xerces-C.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "QORDAKLightServices.h"
#include "QORDAKLightServicesTestAccess.h"
#include "QORDAKLightUtil.h"
#include "QORTestGenerationModel.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKDimension.h"
#include "annotations/QORIDAKList.h"
#include "fullmodel/QORFullAnnotationSet.h"
#include "fullmodel/QORFullExtractionComponents.h"
#include "fullmodel/QORFullModelComponents.h"
#include "fullmodel/QORFullTTRS.h"
#include "objectmodeler/QOROMBBase64Converter.h"
#include "visualization/QORReadSceneGraph.h"
#include "xml/QORLightXmlElement.h"

namespace {
std::string Utf8(const std::u16string* text) { return text ? QORUnicodeString(*text).ConvertToUTF8() : "<none>"; }
std::string Utf8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

// Looks at direct children only and keeps their document order. The result points into
// node.children, so the parsed tree must stay alive and unchanged while the pointers are used.
std::vector<const QORTestXmlNode*> Children(const QORTestXmlNode& node, std::u16string_view name) {
  std::vector<const QORTestXmlNode*> found;
  for (const auto& child : node.children)
    if (child.name == name) found.push_back(&child);
  return found;
}

// The text goes to the parser as UTF-8. A parse failure is recorded with EXPECT, since ASSERT
// cannot be used in a function that returns a value; the caller then goes on with whatever the
// root holds.
QORTestXmlNode Parse(const QORUnicodeString& text) {
  QORTestXmlNode root;
  std::string error;
  EXPECT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  return root;
}

// The description of a model representation as its stored form keeps it: model identificators
// belong to the session, not to the bytes.
std::string AsStored(const QORRep* rep) {
  // Cuts each ",id" followed by digits, so a description containing ",id42" equals that of the
  // same representation read back from the document under another number.
  return std::regex_replace(QORTestDescribeRep(rep), std::regex(",id[0-9]+"), "");
}

// Sixteen consecutive bytes starting at the seed: 0xA0 gives A0 to AF. The cast keeps the low
// eight bits, so a high seed would wrap round to 0. Different seeds differ in the first byte
// already, which makes every identifier recognisable.
QORUuid UuidOf(std::uint8_t seed) {
  std::uint8_t bytes[16] = {};
  for (std::uint8_t k = 0; k < 16; ++k) bytes[k] = static_cast<std::uint8_t>(seed + k);
  return QORUuid(bytes);
}

// A set holding one annotation of each family, with its standards, hyperlinks and ISO default
// specifications, and what the annotations point to.
struct EachFamilyModel {
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  QORFullTTRS_var ttrs = QORMake<QORFullTTRS>();
  // What the document is expected to show for one annotation: the code is the Type of its DAKLoc,
  // and represented tells whether a DAK is looked for at all.
  struct Made {
    QORFullAnnotation* annotation;
    unsigned short code;
    bool represented;
  };
  // Filled by Add in creation order. The test walks this list, so an annotation created without
  // Add would not be checked one by one.
  std::vector<Made> made;
  QORFullAnnotation* frame = nullptr;
  QORFullAnnotation* datum = nullptr;
  QORFullAnnotation* position = nullptr;
  QORFullAnnotation* dimension = nullptr;
  QORFullAnnotation* orientation = nullptr;
  QORFullAnnotation* form = nullptr;
  QORFullAnnotation* text = nullptr;

  // Creates an annotation in the set and records what to expect of it. The code is not given to
  // the annotation as its kind: the generator has to arrive at it from the semantic type and
  // family. It only serves as seed of the identifier here, so codes must be distinct and below 256
  // to keep the identifiers apart.
  QORFullAnnotation* Add(std::initializer_list<IID> answered, const IID& type, const IID& family, unsigned short code,
                         const char16_t* name, std::uint32_t word, bool represented = true) {
    QORFullAnnotation* a = set->CreateAnnotation(answered);
    a->SetSemanticType(type, family);
    a->SetNodeNames(QORListValQORUnicodeString{QORUnicodeString(name)});
    a->SetUuid(UuidOf(static_cast<std::uint8_t>(code)));
    if (represented) {
      a->SetRepresentation(QORTestBagRep(name, word));
      // The maker keeps the pointer, not a copy of the characters, and may run long after Add has
      // returned. Names must therefore be string literals or otherwise outlive the model.
      a->SetTwoDRepMaker([name] { return QORTestTwoDBag(name); });
    }
    made.push_back({a, code, represented});
    return a;
  }

  // Registers the components first, then creates link targets before the annotations that point to
  // them: the frame before the position tolerance, the datum before the orientation tolerance.
  EachFamilyModel() {
    QORRegisterFullModelComponents();
    QORRegisterFullModelExtractionComponents();
    // The only annotation without a representation. It gets no DAK of its own in the checks below,
    // but the position tolerance refers to it, which is why it is still needed.
    frame = Add({IID_QORIDAKReferenceFrame}, IID_QORIDAKReferenceFrame, IID_QORIDAKDatum, 32, u"Frame", 0, false);
    text = Add({IID_QORIDAKText}, IID_QORIDAKText, IID_QORIDAKNonSemantic, 1, u"Note", 0x10);
    text->SetText(QORUnicodeString(u"note"));
    text->AddHyperlink({u"norm", u"http://example/norm", 0});
    datum = Add({IID_QORIDAKDatumSimple}, IID_QORIDAKDatumSimple, IID_QORIDAKDatum, 5, u"A", 0x20);
    datum->SetLabel(QORUnicodeString(u"A"));
    position = Add({IID_QORIDAKToleranceZone}, IID_QORIDAKTruePosition, IID_QORIDAKPosition, 7, u"Pos", 0x30);
    position->SetToleranceValue(0.25);
    position->AddTTRS(ttrs);
    position->SetAssociatedRefFrame(static_cast<QORIDAKComponent*>(frame));
    dimension = Add({IID_QORIDAKDimensionLimits, IID_QORIDAKFreeState}, IID_QORIDAKLinearDimension,
                    IID_QORIDAKDimension, 12, u"Dim", 0x40);
    // The upper and lower limit are chosen so that their difference is exact in binary: 0.25 -
    // (-0.125) = 0.375, the Val expected for the dimension.
    dimension->SetLimits(0.25, -0.125);
    dimension->SetDimensionKind(2);
    dimension->AnswerFact(IID_QORIDAKDimension);
    dimension->SetFreeState(1);
    Add({IID_QORIDAKToleranceZone}, IID_QORIDAKTotalRunOut, IID_QORIDAKRunOut, 17, u"Run", 0x50)
        ->SetToleranceValue(0.1);
    orientation = Add({IID_QORIDAKToleranceZone}, IID_QORIDAKParallelism, IID_QORIDAKOrientation, 19, u"Par", 0x60);
    orientation->SetToleranceValue(0.05);
    orientation->SetAuxPlane(QORFullAnnotationFacts::AuxPlane::CollectionDF, static_cast<QORIDAKComponent*>(datum));
    form = Add({IID_QORIDAKToleranceZone}, IID_QORIDAKFlatness, IID_QORIDAKForm, 23, u"Flat", 0x70);
    form->SetToleranceValue(0.02);
    form->SetConsumable(1);
    // The geometry and the restricted area answer no annotation interface and carry no value, so
    // their kind has to come from the semantic type alone.
    Add({}, IID_QORIDAKGeometryType40, IID_QORIDAKGeometry, 40, u"Geo", 0x80);
    Add({}, IID_QORIDAKRestrictedArea, IID_QORIDAKRestrictedArea, 51, u"Area", 0x90);
    // The set must hold the same TTRS that the position tolerance links to; as the only one it has
    // position 1, which gives the text "1 " in that tolerance.
    set->AddTTRS(ttrs);

    set->SetAlias(u"Set.1");
    set->SetUuid(UuidOf(0xA0));
    set->SetStandardNames(QORUnicodeString(u"ASME"), QORUnicodeString(u"ISO"));
    set->SetContextType(3);
    set->SetSpecificationType(2);
    set->AddKindName("QORDAKSet");
    // A flat list read in groups of three: code, year, title. Six texts make two standards. A list
    // that does not divide into such groups makes the set unreadable, as the test with two texts
    // shows.
    set->SetReferenceStandardTexts(
        QORListValQORUnicodeString{u"ISO 1101", u"2017", u"Geometrical tolerancing", u"ISO 14405-1", u"2016", u"Size"});
    // The last number decides how the address is written: this link, with 8, comes back under
    // AddressRelId, while the one of the text annotation, with 0, comes back under Address.
    set->AddHyperlink({u"standards", u"rel-3", 8});
    set->SetHiddenText(u"kept");
    // In order: the linear size operator, the angular size operator and the form reference. 1, 2,
    // 2 is expected back as TwoPointSize, TwoLineLeastSquaresAngle and "Least squares (G)".
    set->SetISODefaultSpecifications(1, 2, 2);
    // The index picks the tolerance features: 1 is written as TFF/Form and 3 as TFL/Location.
    // Index 0, all features, is left unset because it would stand in place of the single ones.
    set->SetToleranceFeatureFilteringValue(1, QORUnicodeString(u"form filter"));
    set->SetToleranceFeatureFilteringValue(3, QORUnicodeString(u"location filter"));
  }
  // Undoes the two registrations in reverse order. The set and the TTRS are members, so they are
  // released only after this body has run.
  ~EachFamilyModel() {
    QORRegisterFullModelExtractionComponents(false);
    QORRegisterFullModelComponents(false);
  }
  // A copy would run the destructor a second time and take back registrations that were made once.
  EachFamilyModel(const EachFamilyModel&) = delete;
  EachFamilyModel& operator=(const EachFamilyModel&) = delete;
};

// Generates one document from the model and checks it from the outside in: the set node, its
// default specifications, the DAK of each represented annotation, then the values and links
// between them.
TEST(QORDAKLightServicesSetNodes, ASetOfEveryFamilyIsWholeInTheDocument) {
  // Declared before everything else so that it is destroyed last: the components stay registered
  // while the service, the list and the text still exist.
  EachFamilyModel model;
  QORDAKLightServices services;
  int version = 0;
  QORUnicodeString text;
  QORIDAKList_var sets = QORTestGenerationModel::ListOf({model.set});
  ASSERT_EQ(services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr), S_OK);
  const QORTestXmlNode root = Parse(text);

  // The set: identity, standards, hyperlinks, default specifications.
  const auto setNodes = Children(root, u"AnnotationSet");
  ASSERT_EQ(setNodes.size(), 1u);
  const QORTestXmlNode& set = *setNodes[0];
  EXPECT_EQ(Utf8(set.Attribute(u"Standard")), "ASME");
  EXPECT_EQ(Utf8(set.Attribute(u"ContextType")), "3");
  EXPECT_EQ(Utf8(set.Attribute(u"SpecificationType")), "2");
  EXPECT_EQ(Utf8(set.Attribute(u"ParentStandard")), "ISO");
  EXPECT_EQ(Utf8(set.Child(u"DAKId")->Attribute(u"Name")), "Set.1");
  EXPECT_EQ(Utf8(set.Child(u"DAKId")->Attribute(u"Uuid")), QORUuid::UUID_to_chaine(UuidOf(0xA0)));
  EXPECT_EQ(Utf8(set.Child(u"DAKLoc")->Attribute(u"Type")), "0");
  EXPECT_EQ(Utf8(set.Child(u"DAKLoc")->Attribute(u"Status")), "1");
  ASSERT_NE(set.Child(u"Standards"), nullptr);
  const auto standards = Children(*set.Child(u"Standards"), u"Standard");
  ASSERT_EQ(standards.size(), 2u);
  // Compares the whole attribute list, so the order Title, Year, Code is checked too, although the
  // texts were given as code, year, title.
  EXPECT_EQ(standards[0]->attributes,
            (std::vector<std::pair<std::u16string, std::u16string>>{
                {u"Title", u"Geometrical tolerancing"}, {u"Year", u"2017"}, {u"Code", u"ISO 1101"}}));
  EXPECT_EQ(Utf8(standards[1]->Attribute(u"Code")), "ISO 14405-1");
  ASSERT_NE(set.Child(u"Hyperlinks"), nullptr);
  EXPECT_EQ(Utf8(set.Child(u"Hyperlinks")->Child(u"Hyperlink")->Attribute(u"AddressRelId")), "rel-3");
  EXPECT_EQ(Utf8(set.Child(u"Hyperlinks")->Child(u"HiddenText")->Attribute(u"Text")), "kept");

  ASSERT_NE(set.Child(u"StandardNorms"), nullptr);
  const auto specs = Children(*set.Child(u"StandardNorms"), u"DefaultSpec");
  std::vector<std::string> codes;
  for (const auto* defaultSpec : specs)
    codes.push_back(Utf8(defaultSpec->Attribute(u"Code")) + "/" + Utf8(defaultSpec->Attribute(u"SubType")));
  // Three entries for the operators and the form reference, followed by one for each filter text
  // that was set: 3 + 2 = 5.
  EXPECT_EQ(codes, (std::vector<std::string>{"ISO 14405/Linear", "ISO 14405/Angular", "ISO 1101 FC/General",
                                             "ISO 1101 TFF/Form", "ISO 1101 TFL/Location"}));
  ASSERT_EQ(specs.size(), 5u);
  const QORTestXmlNode* linear = specs[0]->Child(u"Value");
  ASSERT_NE(linear, nullptr);
  // The size operator's own representation and its redrawing with texts as outlines.
  EXPECT_NE(QORTestRepOfBuf(linear->Child(u"Buf")), "-");
  EXPECT_NE(QORTestRepOfBuf(linear->Child(u"AlternativeTextBuf")), "-");
  ASSERT_NE(linear->Child(u"Spec"), nullptr);
  EXPECT_EQ(Utf8(linear->Child(u"Spec")->Child(u"Symbol")->Attribute(u"Name")), "TwoPointSize");
  EXPECT_EQ(Utf8(linear->Child(u"Spec")->Child(u"Symbol")->Attribute(u"Font")), "ISO14405Modifiers");
  EXPECT_EQ(Utf8(specs[1]->Child(u"Value")->Child(u"Spec")->Child(u"Symbol")->Attribute(u"Name")),
            "TwoLineLeastSquaresAngle");
  EXPECT_EQ(Utf8(specs[2]->Child(u"Value")->text), "Least squares (G)");
  EXPECT_EQ(Utf8(specs[3]->Child(u"Value")->text), "form filter");
  EXPECT_EQ(Utf8(specs[4]->Child(u"Value")->text), "location filter");

  // Every represented annotation has its DAK, with its kind, position and representations.
  const QORTestXmlNode* daks = root.Child(u"RootDAKs");
  ASSERT_NE(daks, nullptr);
  std::map<std::string, const QORTestXmlNode*> byType;
  // A second DAK of the same type would replace the first in the map, which works here because
  // each annotation of the model has its own code.
  for (const auto* dak : Children(*daks, u"DAK")) byType[Utf8(dak->Child(u"DAKLoc")->Attribute(u"Type"))] = dak;
  std::vector<std::string> types;
  for (const auto& [type, dak] : byType) types.push_back(type);
  // The keys are texts and sort as such: "12" comes before "5", and "5" before "51". The frame's
  // 32 is absent because it has no representation.
  EXPECT_EQ(types, (std::vector<std::string>{"1", "12", "17", "19", "23", "40", "5", "51", "7"}));
  for (const EachFamilyModel::Made& m : model.made) {
    if (!m.represented) continue;
    SCOPED_TRACE(m.code);
    // The index operator adds a null entry for a type that is not in the document, so the pointer
    // has to be checked before it is used.
    const QORTestXmlNode* dak = byType[std::to_string(m.code)];
    ASSERT_NE(dak, nullptr);
    EXPECT_EQ(Utf8(dak->Child(u"DAKId")->Attribute(u"Uuid")),
              QORUuid::UUID_to_chaine(UuidOf(static_cast<std::uint8_t>(m.code))));
    // Two representations are expected per annotation. The first must equal the one that Add
    // stored, apart from session numbers; for the second it is enough that its buffer can be read.
    const auto reps = Children(*dak, u"Rep");
    ASSERT_EQ(reps.size(), 2u);
    EXPECT_EQ(QORTestRepOfBuf(reps[0]->Child(u"Buf")), AsStored(m.annotation->GetRepresentation()));
    EXPECT_NE(QORTestRepOfBuf(reps[0]->Child(u"AlternativeTextBuf")), "-");
    EXPECT_NE(QORTestRepOfBuf(reps[1]->Child(u"Buf")), "-");
    EXPECT_FALSE(Utf8(dak->Attribute(u"Att")).empty());
  }

  // Values and links.
  const QORTestXmlNode* position = byType["7"];
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(Utf8(position->Attribute(u"Val")), "0.25");
  EXPECT_EQ(Utf8(position->Attribute(u"Ref")), "1");  // the one reference frame
  EXPECT_EQ(Utf8(position->Child(u"TTRS")->text), "1 ");
  // No consumable flag was set on the position tolerance, and that is written as -1. The flatness
  // tolerance, set to 1, shows the other case below.
  EXPECT_EQ(Utf8(position->Attribute(u"Consumable")), "-1");
  const QORTestXmlNode* dimension = byType["12"];
  EXPECT_EQ(Utf8(dimension->Attribute(u"Val")), "0.375");
  EXPECT_EQ(Utf8(dimension->Child(u"DAKLoc")->Attribute(u"SubType")), "2");
  ASSERT_NE(dimension->Child(u"FreeStateProperty"), nullptr);
  EXPECT_EQ(Utf8(dimension->Child(u"FreeStateProperty")->Attribute(u"FreeState")), "1");
  EXPECT_EQ(Utf8(byType["23"]->Attribute(u"Consumable")), "1");
  const QORTestXmlNode* aux = byType["19"]->Child(u"AuxFeatIndicator");
  ASSERT_NE(aux, nullptr);
  ASSERT_EQ(aux->children.size(), 1u);
  EXPECT_EQ(aux->children[0].name, u"CollectionPlaneDF");
  // The text is compared with the datum's own Id instead of a fixed number, so the check holds
  // whatever position the datum gets among the gathered annotations.
  EXPECT_EQ(Utf8(aux->children[0].text), Utf8(byType["5"]->Child(u"DAKLoc")->Attribute(u"Id")));
  ASSERT_NE(byType["1"]->Child(u"Hyperlinks"), nullptr);
  EXPECT_EQ(Utf8(byType["1"]->Child(u"Hyperlinks")->Child(u"Hyperlink")->Attribute(u"Address")), "http://example/norm");
  // Texts with nothing written are the single space; values within 1e-5 of 0 are "0".
  EXPECT_EQ(Utf8(byType["40"]->Attribute(u"Val")), "0");
}

// Sets built for the walk alone.
struct WalkCase {
  QORFullAnnotationSet_var set = QORMake<QORFullAnnotationSet>();
  // Sets only what a plain set node needs. Identifier, kind name and default specifications stay
  // unset, and the tests rely on that: such a set is written with Uuid " ", Type "1" and no
  // StandardNorms.
  explicit WalkCase(const char16_t* alias) {
    set->SetAlias(QORUnicodeString(alias));
    set->SetStandardNames(QORUnicodeString(u"ISO"), QORUnicodeString(u"ISO"));
  }
};

// The outcome of one run: the code returned, the set handed back as the first one (empty if there
// was none) and the written nodes after parsing.
struct Walk {
  HRESULT result;
  QORIKOVSet_var first;
  QORTestXmlNode root;
};

// Runs only the set walk, between registering and unregistering the extraction components. Nothing
// in between returns early, so the registration does not leak into the next test; a check added
// here should be an EXPECT for the same reason.
Walk RunWalk(std::initializer_list<QORFullAnnotationSet*> sets) {
  QORRegisterFullModelExtractionComponents();
  QORDAKLightServices services;
  QORIDAKList_var list = QORTestGenerationModel::ListOf(sets);
  QORLightXmlElement root(u"Kovad_Annotation");
  Walk walk{};
  QORIKOVSet* first = nullptr;
  walk.result = QORDAKLightServicesTestAccess::GenerateNewXMLAnnotationSet(services, list, root, &first, nullptr);
  // The walk hands the set back through a raw pointer. Adopting it at once ties it to the Walk, so
  // that tests can compare it after the components are unregistered.
  walk.first = QORIKOVSet_var::Adopt(first);
  QORDAKLightUtil util;
  QORUnicodeString text;
  // The elements are turned into text and parsed again, so the tests see what a reader of the
  // document would see and not the element tree itself.
  EXPECT_EQ(util.GenerateStream(root, &text), S_OK);
  walk.root = Parse(text);
  QORRegisterFullModelExtractionComponents(false);
  return walk;
}

// A set node without DAKId is listed as "?", so a node left half written shows up in the
// comparison instead of being passed over.
std::vector<std::string> SetNames(const QORTestXmlNode& root) {
  std::vector<std::string> names;
  for (const auto* set : Children(root, u"AnnotationSet"))
    names.push_back(set->Child(u"DAKId") ? Utf8(set->Child(u"DAKId")->Attribute(u"Name")) : "?");
  return names;
}

// Covers both forms of having no sets: a list with no entries and a null list. Each must give
// E_FAIL, and for the empty list the root stays without children.
TEST(QORDAKLightServicesSetNodes, AnEmptyListWritesNothingAndHandsBackNoSet) {
  const Walk walk = RunWalk({});
  EXPECT_EQ(walk.result, E_FAIL);
  EXPECT_FALSE(walk.first);
  EXPECT_TRUE(walk.root.children.empty());
  QORDAKLightServices services;
  QORIKOVSet* first = nullptr;
  QORLightXmlElement root(u"R");
  EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLAnnotationSet(services, nullptr, root, &first, nullptr),
            E_FAIL);
}

TEST(QORDAKLightServicesSetNodes, ASetWithoutAliasWritesNothingYetIsTheFirstSet) {
  WalkCase noAlias(u"unused");
  // Without the alias interface no node is written for this set, yet it is still the one handed
  // back as first. This differs from an abandoned set, which is passed over for the next one.
  noAlias.set->RefuseFact(IID_QORIAlias);
  WalkCase second(u"Second");
  const Walk walk = RunWalk({noAlias.set, second.set});
  EXPECT_EQ(walk.result, S_OK);
  EXPECT_TRUE(walk.first && walk.first->IsEqual(static_cast<QORIKOVSet*>(noAlias.set.get())));
  EXPECT_EQ(SetNames(walk.root), std::vector<std::string>{"Second"});
}

TEST(QORDAKLightServicesSetNodes, ASetWhoseStandardsCannotBeReadIsAbandoned) {
  QORTestLogCapture log;
  WalkCase unreadable(u"Unreadable");
  // Two texts cannot form a group of code, year and title, so reading the standards fails. The set
  // is dropped from the document and as first set, while the walk goes on and still returns S_OK.
  unreadable.set->SetReferenceStandardTexts(QORListValQORUnicodeString{u"only", u"two"});
  WalkCase good(u"Good");
  const Walk walk = RunWalk({unreadable.set, good.set});
  EXPECT_EQ(walk.result, S_OK);
  EXPECT_TRUE(walk.first && walk.first->IsEqual(static_cast<QORIKOVSet*>(good.set.get())));
  EXPECT_EQ(SetNames(walk.root), std::vector<std::string>{"Good"});
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QORDAKLightServicesSetNodes, AStandardNameThatCannotBeReadIsWrittenEmptyInItsPlace) {
  WalkCase set(u"NoStandard");
  // Only the reading of the standard name fails. The context type is set to 7, a value that would
  // be easy to notice if it slid into the place of the missing name.
  set.set->FailOperation("GetStandardName");
  set.set->SetContextType(7);
  const Walk walk = RunWalk({set.set});
  const auto sets = Children(walk.root, u"AnnotationSet");
  ASSERT_EQ(sets.size(), 1u);
  // Every later value stays in its place.
  EXPECT_EQ(Utf8(sets[0]->Attribute(u"Standard")), "");
  EXPECT_EQ(Utf8(sets[0]->Attribute(u"ContextType")), "7");
  EXPECT_EQ(Utf8(sets[0]->Attribute(u"ParentStandard")), "ISO");
  EXPECT_EQ(Utf8(sets[0]->Child(u"DAKId")->Attribute(u"Name")), "NoStandard");
}

// Two sets in one run. The first has a known kind name and a cleared status flag, giving Type 0
// and Status 0. The second has neither, giving Type 1 and Status 1, and its parent standard cannot
// be read.
TEST(QORDAKLightServicesSetNodes, KindStatusAndMissingValues) {
  WalkCase result(u"Result");
  result.set->AddKindName("QORDAKResultSet");
  result.set->SetStatusFlag(false);
  WalkCase other(u"Other");
  other.set->FailOperation("GetParentStandardName");
  const Walk walk = RunWalk({result.set, other.set});
  const auto sets = Children(walk.root, u"AnnotationSet");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(Utf8(sets[0]->Child(u"DAKLoc")->Attribute(u"Type")), "0");
  EXPECT_EQ(Utf8(sets[0]->Child(u"DAKLoc")->Attribute(u"Status")), "0");
  EXPECT_EQ(Utf8(sets[1]->Child(u"DAKLoc")->Attribute(u"Type")), "1");
  EXPECT_EQ(Utf8(sets[1]->Child(u"DAKLoc")->Attribute(u"Status")), "1");
  // No identifier: the single space; no parent standard: the empty text.
  EXPECT_EQ(Utf8(sets[1]->Child(u"DAKId")->Attribute(u"Uuid")), " ");
  EXPECT_EQ(Utf8(sets[1]->Attribute(u"ParentStandard")), "");
  EXPECT_EQ(Utf8(sets[1]->Attribute(u"ContextType")), "0");
  // Neither has ISO default specifications.
  EXPECT_EQ(sets[0]->Child(u"StandardNorms"), nullptr);
}

TEST(QORDAKLightServicesSetNodes, ISODefaultSpecificationsWithoutSizeOperators) {
  WalkCase set(u"Norms");
  // Zero for both size operators means none is chosen, yet their two entries are still written.
  // The 1 for the form reference is expected back as "Minimum zone (C)".
  set.set->SetISODefaultSpecifications(0, 0, 1);
  set.set->SetToleranceFeatureFilteringValue(0, QORUnicodeString(u"all"));
  // This text must not appear: with index 0 set, a single "ISO 1101 TF" entry stands for all
  // features. That makes 2 size entries + 1 form reference + 1 filter = 4.
  set.set->SetToleranceFeatureFilteringValue(1, QORUnicodeString(u"form"));
  const Walk walk = RunWalk({set.set});
  const auto sets = Children(walk.root, u"AnnotationSet");
  ASSERT_EQ(sets.size(), 1u);
  ASSERT_NE(sets[0]->Child(u"StandardNorms"), nullptr);
  const auto specs = Children(*sets[0]->Child(u"StandardNorms"), u"DefaultSpec");
  ASSERT_EQ(specs.size(), 4u);
  // No representation: both texts empty, no Spec; all features stand alone.
  const QORTestXmlNode* value = specs[0]->Child(u"Value");
  ASSERT_NE(value, nullptr);
  EXPECT_TRUE(value->Child(u"Buf")->text.empty());
  EXPECT_TRUE(value->Child(u"AlternativeTextBuf")->text.empty());
  EXPECT_EQ(value->Child(u"Spec"), nullptr);
  EXPECT_EQ(Utf8(specs[2]->Child(u"Value")->text), "Minimum zone (C)");
  EXPECT_EQ(Utf8(specs[3]->Attribute(u"Code")), "ISO 1101 TF");
  EXPECT_EQ(Utf8(specs[3]->Child(u"Value")->text), "all");
}

// A set of the annotation product that is no set of the annotation frameworks.
class KOVOnlySet : public QORIKOVSet, public QORIAlias, public QORIDAKComponent {
 public:
  // Answers the three listed interfaces and leaves the rest to the base class. The missing answer
  // for the annotation frameworks' set interface is what the test below depends on.
  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<KOVOnlySet, QORIKOVSet, QORIAlias, QORIDAKComponent>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }
  // An alias is needed so that the walk does not already pass over this set for lack of one.
  QORUnicodeString GetAlias() override { return QORUnicodeString(u"KOVOnly"); }
  void SetAlias(const QORUnicodeString&) override {}
  // Succeeds with the list left as it is, so the set is not given up for unreadable standards and
  // the missing framework interface remains as the cause.
  HRESULT GetReferenceStandards(QORListValQORUnicodeString& /*standards*/) override { return S_OK; }

 protected:
  // Not public, so an instance cannot live on the stack or be deleted directly; its lifetime goes
  // through its reference count.
  ~KOVOnlySet() override = default;
};

// Builds its list by hand because RunWalk takes full annotation sets only. The foreign set comes
// first, so the test shows both that it is not handed back as first set and that the set after it
// is still written.
TEST(QORDAKLightServicesSetNodes, ASetThatIsNoAnnotationFrameworkSetIsAbandoned) {
  QORTestLogCapture log;
  auto kovOnly = QORMake<KOVOnlySet>();
  WalkCase good(u"Good");
  QORRegisterFullModelExtractionComponents();
  QORDAKLightServices services;
  QORIDAKList_var list;
  ASSERT_EQ(QORCreateQORIDAKList(list.Out()), S_OK);
  list->Add(kovOnly.get(), 0);
  list->Add(static_cast<QORIDAKComponent*>(good.set.get()), 1);
  QORLightXmlElement root(u"Kovad_Annotation");
  QORIKOVSet* first = nullptr;
  EXPECT_EQ(QORDAKLightServicesTestAccess::GenerateNewXMLAnnotationSet(services, list, root, &first, nullptr), S_OK);
  const QORIKOVSet_var held = QORIKOVSet_var::Adopt(first);
  QORRegisterFullModelExtractionComponents(false);
  EXPECT_TRUE(held && held->IsEqual(static_cast<QORIKOVSet*>(good.set.get())));
  EXPECT_TRUE(log.Reported("ON POINTER : NULL handler"));
  // Counts on the element tree directly: one child means that the abandoned set left no node
  // behind, not even an empty one.
  ASSERT_EQ(root.GetChildCount(), 1);
  EXPECT_EQ(root.GetChild(0).GetChildCount(), 2);  // DAKId and DAKLoc of Good only
}
}  // namespace
