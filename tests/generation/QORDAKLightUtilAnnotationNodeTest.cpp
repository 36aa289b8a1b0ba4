// The DAK element of one annotation, written from its values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"

namespace {
// Feeds annotation values to QORDAKLightUtil::CreateDAKAnnotNewNode and checks the DAK element it
// writes. A test takes a filled AnnotationInput, changes the parts it is about and passes it to
// Write, which builds a fresh RootDAKs parent, calls the writer and turns the tree into text.
// Where the complete output matters, that text is compared as a whole. The NodeCase table instead
// reads it back through ParsedDak and looks only at the children or attributes that one change
// affects. The last two tests cover a value list that is too short and a parent that accepts no
// child.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Everything the writer takes, with values that make every child appear.
struct AnnotationInput {
  // Positions count from 1 and decide where a text goes: 1 Type, 4 Id, 7 Status and 11 SubType of
  // DAKLoc; 2 Val, 5 Def, 6 Ref and 9 Att of DAK; 3 Name and 8 Uuid of DAKId; 10 the
  // AssociatedDAKs. The first nine are required, while 10 and 11 may be absent or empty.
  QORListValQORUnicodeString values{u"7", u"0.25",   u"Position.1",   u"4",    u"12", u"2",
                                    u"1", u"uuid-4", u" 0.25^1:4:9:", u"3 5 ", u"2"};
  QORUnicodeString ttrs{u"1 3 "};
  QORUnicodeString group{u"2 "};
  QORUnicodeString rep3D{u"AAAA"};
  QORUnicodeString movable{u"6"};
  QORUnicodeString alternative{u"BBBB"};
  QORUnicodeString sketch{u"CCCC"};
  QORUnicodeString validation{u"valid"};
  unsigned char blanking = 1;
  int blankMode = 2;
  // The three values pin the number format: 34.0f is written as 34, 29.5f as 29.5 and 0.000001f as
  // 1e-06.
  float colour[3] = {34.0f, 29.5f, 0.000001f};
  unsigned char parallel = 1;
  unsigned char zoomable = 0;
  int freeState = 1;
  QORUnicodeString shift{u"DDDD"};
  std::vector<HyperlinkCompExtLinks> links{{u"a", u"http://x", 0}};
  QORUnicodeString hidden{u"h"};
  int consumable = 1;
  QORUnicodeString complementary{u"8 "};
  // Five places, and the place picks the element: 1 gives OrientationPlaneDF, 3
  // OrientationPlaneAngleTED and 5 CollectionPlaneDF. The empty places 2 and 4 write nothing and
  // do not shift the later ones.
  QORListValQORUnicodeString auxiliary{u"1", u"", u"12", u"", u"4"};
  QORUnicodeString surface{u"EEEE"};
  // Makes Write pass a null pointer for the colour, since the array member itself cannot be null.
  bool nullColour = false;
};

// The result and the text are kept together because a refused call can still leave part of the
// element in the tree.
struct Written {
  HRESULT result;
  std::string text;  // the document of the parent element
};

// The input is taken by value, so a test's own object stays as it was. With parentOverride the
// writer gets that object instead, but the text still comes from the local parent, so such a test
// sees what happened to an unused RootDAKs.
Written Write(AnnotationInput in, QORLightXmlElementItf* parentOverride = nullptr) {
  QORLightXmlElement parent(u"RootDAKs");
  QOROmxList<HyperlinkCompExtLinks> links;
  // The writer wants its own list type filled through pointers, so each link is copied to the heap
  // and handed over.
  for (const auto& link : in.links) links.Append(std::make_unique<HyperlinkCompExtLinks>(link));
  QORDAKLightUtil util;
  const HRESULT result =
      util.CreateDAKAnnotNewNode(in.values, in.ttrs, in.group, in.rep3D, in.movable, in.alternative, in.sketch,
                                 in.validation, parentOverride ? *parentOverride : parent, in.blanking, in.blankMode,
                                 in.nullColour ? nullptr : in.colour, in.parallel, in.zoomable, in.freeState, in.shift,
                                 links, in.hidden, in.consumable, in.complementary, in.auxiliary, in.surface);
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(parent, &text), S_OK);
  return {result, text.ConvertToUTF8()};
}

// The DAK as Xerces-C reads it back.
QORTestXmlNode ParsedDak(const std::string& document) {
  QORTestXmlNode root;
  std::string error;
  // ASSERT macros return without a value and so fit only void functions, hence EXPECT here. The
  // code runs on after a failure, and children[0] is read only when it exists.
  EXPECT_TRUE(QORTestParseXml(document, &root, &error)) << error;
  EXPECT_EQ(root.children.size(), 1u);
  return root.children.empty() ? QORTestXmlNode{} : root.children[0];
}

// Each 16-bit unit of a name becomes one char, which keeps the name intact as long as it is ASCII,
// as the element names here are.
std::vector<std::string> ChildNames(const QORTestXmlNode& node) {
  std::vector<std::string> names;
  for (const auto& child : node.children) names.emplace_back(child.name.begin(), child.name.end());
  return names;
}

// A null pointer stands for a missing attribute or child text; turning it into a visible word
// gives a failed comparison with a readable message instead of a null dereference.
std::string Utf8(const std::u16string* text) { return text ? QORUnicodeString(*text).ConvertToUTF8() : "<none>"; }

TEST(QORDAKLightUtilAnnotationNode, EveryChildInItsOrderWithItsValues) {
  const Written w = Write(AnnotationInput{});
  EXPECT_EQ(w.result, S_OK);
  // Comparing the whole text makes the order of children and attributes count, and also the
  // trailing spaces of the lists. A child added to the writer needs its place here and a higher
  // count below.
  EXPECT_EQ(w.text, kDeclaration +
                        "<RootDAKs><DAK Val=\"0.25\" Def=\"12\" Ref=\"2\" Att=\" 0.25^1:4:9:\" Consumable=\"1\">"
                        "<DAKId Name=\"Position.1\" Uuid=\"uuid-4\"/>"
                        "<DAKLoc Type=\"7\" SubType=\"2\" Id=\"4\" Status=\"1\" ValStr=\"valid\"/>"
                        "<TTRS>1 3 </TTRS><Grou>2 </Grou>"
                        "<Rep Type=\"3\"><Buf>AAAA</Buf><AlternativeTextBuf>BBBB</AlternativeTextBuf></Rep>"
                        "<Rep Type=\"2\"><Buf>CCCC</Buf></Rep>"
                        "<Movable Direction=\"6\"/>"
                        "<AssociatedDAKs>3 5 </AssociatedDAKs>"
                        "<BlankingProperties BlankMode=\"2\"><BackGroundColor R=\"34\" G=\"29.5\" B=\"1e-06\"/>"
                        "</BlankingProperties>"
                        "<ParallelOnScreen IsParallel=\"1\" IsZoomable=\"0\"/>"
                        "<FreeStateProperty FreeState=\"1\"/>"
                        "<ShiftTolZoneThumbnail><Buf>DDDD</Buf></ShiftTolZoneThumbnail>"
                        "<Hyperlinks><Hyperlink AnchorText=\"a\" Address=\"http://x\" Type=\"0\"/>"
                        "<HiddenText Text=\"h\"/></Hyperlinks>"
                        "<ComplementaryFeatures>8 </ComplementaryFeatures>"
                        "<AuxFeatIndicator><OrientationPlaneDF>1</OrientationPlaneDF>"
                        "<OrientationPlaneAngleTED>12</OrientationPlaneAngleTED>"
                        "<CollectionPlaneDF>4</CollectionPlaneDF></AuxFeatIndicator>"
                        "<SurfaceNormalRep><Buf>EEEE</Buf></SurfaceNormalRep>"
                        "</DAK></RootDAKs>");
  // Well-formed for a reader that is not ours.
  const QORTestXmlNode dak = ParsedDak(w.text);
  // Only direct children count: DAKId, DAKLoc, TTRS, Grou, two Rep elements and ten optional ones.
  // Nested elements such as Buf or Hyperlink are not included.
  EXPECT_EQ(ChildNames(dak).size(), 16u);
}

// The smallest element the writer makes. DAKId, DAKLoc, TTRS, Grou and both Rep elements appear
// without content, and Consumable is written even as -1, while ValStr and the remaining children
// disappear.
TEST(QORDAKLightUtilAnnotationNode, EmptyTextsStillWriteTheAlwaysPresentChildren) {
  AnnotationInput in;
  // A single space is content, not an empty text, so Name, Uuid and Att come out as one space.
  in.values = {u"1", u"0", u" ", u"1", u"0", u"0", u"0", u" ", u" "};  // nine: no associated, no sub-type
  in.ttrs = in.group = in.rep3D = in.alternative = in.sketch = in.movable = in.validation = QORUnicodeString();
  in.blanking = 0;
  in.freeState = -1;
  in.shift = in.hidden = in.complementary = in.surface = QORUnicodeString();
  in.links.clear();
  // An empty list is accepted and merely leaves out the indicator, whereas the list of three
  // further down is refused.
  in.auxiliary = {};
  in.consumable = -1;
  const Written w = Write(in);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration +
                        "<RootDAKs><DAK Val=\"0\" Def=\"0\" Ref=\"0\" Att=\" \" Consumable=\"-1\">"
                        "<DAKId Name=\" \" Uuid=\" \"/><DAKLoc Type=\"1\" Id=\"1\" Status=\"0\"/>"
                        "<TTRS/><Grou/><Rep Type=\"3\"><Buf/><AlternativeTextBuf/></Rep><Rep Type=\"2\"><Buf/></Rep>"
                        "</DAK></RootDAKs>");
}

// One change to the full input and what the DAK then holds.
struct NodeCase {
  // Ends up in the test's name, so it must be unique and made of letters, digits and underscores
  // only.
  const char* name;
  std::function<void(AnnotationInput&)> change;
  std::function<void(const QORTestXmlNode& dak)> check;
  // Success is the default, so an entry names a result only when the writer is expected to refuse
  // its input.
  HRESULT result = S_OK;
};

class QORDAKLightUtilAnnotationNodeCases : public ::testing::TestWithParam<NodeCase> {};

// Each entry starts from a fresh full input, so changes cannot add up between cases. A wrong
// result does not stop the test, and the check of the element still runs.
TEST_P(QORDAKLightUtilAnnotationNodeCases, Writes) {
  QORTestLogCapture log;
  AnnotationInput in;
  GetParam().change(in);
  const Written w = Write(in);
  EXPECT_EQ(w.result, GetParam().result);
  GetParam().check(ParsedDak(w.text));
}

bool Has(const QORTestXmlNode& dak, const char16_t* child) { return dak.Child(child) != nullptr; }

INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightUtilAnnotationNodeCases,
    ::testing::Values(
        NodeCase{"SubTypeEmptyWritesNone", [](AnnotationInput& in) { in.values[11] = u""; },
                 [](const QORTestXmlNode& dak) { EXPECT_EQ(dak.Child(u"DAKLoc")->Attribute(u"SubType"), nullptr); }},
        NodeCase{"TenValuesHaveNoSubType", [](AnnotationInput& in) { in.values.RemovePosition(11); },
                 [](const QORTestXmlNode& dak) {
                   EXPECT_EQ(dak.Child(u"DAKLoc")->Attribute(u"SubType"), nullptr);
                   EXPECT_TRUE(Has(dak, u"AssociatedDAKs"));
                 }},
        NodeCase{"NineValuesHaveNoAssociated",
                 [](AnnotationInput& in) {
                   // The last position goes first: removing 10 before 11 would move the sub-type
                   // into place 10 and leave no place 11 to remove.
                   in.values.RemovePosition(11);
                   in.values.RemovePosition(10);
                 },
                 [](const QORTestXmlNode& dak) { EXPECT_FALSE(Has(dak, u"AssociatedDAKs")); }},
        NodeCase{"EmptyAssociatedWritesNone", [](AnnotationInput& in) { in.values[10] = u""; },
                 [](const QORTestXmlNode& dak) { EXPECT_FALSE(Has(dak, u"AssociatedDAKs")); }},
        NodeCase{"FreeStateMinusOneWritesNothing", [](AnnotationInput& in) { in.freeState = -1; },
                 [](const QORTestXmlNode& dak) { EXPECT_FALSE(Has(dak, u"FreeStateProperty")); }},
        NodeCase{"FreeStateZero", [](AnnotationInput& in) { in.freeState = 0; },
                 [](const QORTestXmlNode& dak) {
                   EXPECT_EQ(Utf8(dak.Child(u"FreeStateProperty")->Attribute(u"FreeState")), "0");
                 }},
        NodeCase{"FreeStateTwoWritesNothing", [](AnnotationInput& in) { in.freeState = 2; },
                 [](const QORTestXmlNode& dak) { EXPECT_FALSE(Has(dak, u"FreeStateProperty")); }},
        NodeCase{"NoBlankingMeansNoScreenFlagsEither",
                 [](AnnotationInput& in) {
                   // Both screen flags are set on purpose, to show that blanking alone decides
                   // whether ParallelOnScreen is written.
                   in.blanking = 0;
                   in.parallel = in.zoomable = 1;
                 },
                 [](const QORTestXmlNode& dak) {
                   EXPECT_FALSE(Has(dak, u"BlankingProperties"));
                   EXPECT_FALSE(Has(dak, u"ParallelOnScreen"));
                 }},
        NodeCase{"NullColourLeavesOutOnlyTheColour", [](AnnotationInput& in) { in.nullColour = true; },
                 [](const QORTestXmlNode& dak) {
                   // ASSERT leaves just this lambda, which is enough to keep the next line from
                   // using a null child.
                   ASSERT_TRUE(Has(dak, u"BlankingProperties"));
                   EXPECT_TRUE(dak.Child(u"BlankingProperties")->children.empty());
                   EXPECT_TRUE(Has(dak, u"ParallelOnScreen"));
                 }},
        NodeCase{"FiveEmptyAuxiliaryTextsWriteNoIndicator",
                 [](AnnotationInput& in) {
                   // Five empty texts are a valid list with nothing to write, so the writer goes
                   // on to SurfaceNormalRep and succeeds.
                   in.auxiliary = {u"", u"", u"", u"", u""};
                 },
                 [](const QORTestXmlNode& dak) {
                   EXPECT_FALSE(Has(dak, u"AuxFeatIndicator"));
                   EXPECT_TRUE(Has(dak, u"SurfaceNormalRep"));
                 }},
        NodeCase{"ThirdAuxiliaryTextAlone",
                 [](AnnotationInput& in) {
                   in.auxiliary = {u"", u"", u"12", u"", u""};
                 },
                 [](const QORTestXmlNode& dak) {
                   const QORTestXmlNode* aux = dak.Child(u"AuxFeatIndicator");
                   ASSERT_NE(aux, nullptr);
                   ASSERT_EQ(aux->children.size(), 1u);
                   // The text sits in place 3, so it must get the third name even though it is the
                   // only child; counting the written children instead would give the first name.
                   EXPECT_EQ(aux->children[0].name, u"OrientationPlaneAngleTED");
                   EXPECT_EQ(aux->children[0].text, u"12");
                 }},
        // A list that cannot be placed: neither the indicator nor what follows it.
        NodeCase{"AuxiliaryListOfThreeIsRefused",
                 [](AnnotationInput& in) {
                   in.auxiliary = {u"1", u"2", u"3"};
                 },
                 [](const QORTestXmlNode& dak) {
                   // The refusal undoes nothing. ComplementaryFeatures was written before the list
                   // was examined and stays in the tree, so a caller that gets the error still
                   // holds a partial DAK.
                   EXPECT_FALSE(Has(dak, u"AuxFeatIndicator"));
                   EXPECT_FALSE(Has(dak, u"SurfaceNormalRep"));
                   EXPECT_TRUE(Has(dak, u"ComplementaryFeatures"));
                 },
                 E_UNEXPECTED},
        NodeCase{"NotConsumable", [](AnnotationInput& in) { in.consumable = -1; },
                 [](const QORTestXmlNode& dak) { EXPECT_EQ(Utf8(dak.Attribute(u"Consumable")), "-1"); }},
        NodeCase{"HiddenTextWithoutHyperlinks", [](AnnotationInput& in) { in.links.clear(); },
                 [](const QORTestXmlNode& dak) {
                   // The full input's hidden text is still there, and it alone is enough for the
                   // Hyperlinks element.
                   const QORTestXmlNode* links = dak.Child(u"Hyperlinks");
                   ASSERT_NE(links, nullptr);
                   ASSERT_EQ(links->children.size(), 1u);
                   EXPECT_EQ(links->children[0].name, u"HiddenText");
                 }},
        NodeCase{"NoHyperlinksAtAll",
                 [](AnnotationInput& in) {
                   in.links.clear();
                   in.hidden = QORUnicodeString();
                 },
                 [](const QORTestXmlNode& dak) { EXPECT_FALSE(Has(dak, u"Hyperlinks")); }},
        NodeCase{"NoMovableDirection", [](AnnotationInput& in) { in.movable = QORUnicodeString(); },
                 [](const QORTestXmlNode& dak) { EXPECT_FALSE(Has(dak, u"Movable")); }},
        NodeCase{"NoValidationText", [](AnnotationInput& in) { in.validation = QORUnicodeString(); },
                 [](const QORTestXmlNode& dak) { EXPECT_EQ(dak.Child(u"DAKLoc")->Attribute(u"ValStr"), nullptr); }},
        // Texts that need escaping stay whole in the attribute string and the names.
        NodeCase{"HostileTextsAreEscaped",
                 [](AnnotationInput& in) {
                   in.values[3] = u"a<b>&\"c\"";
                   // An XML reader turns a raw tab or line break inside an attribute into a space.
                   // Getting both back unchanged therefore requires the writer to have used
                   // character references for them.
                   in.values[9] = u" x\t;y\n#x&$)";
                 },
                 [](const QORTestXmlNode& dak) {
                   EXPECT_EQ(Utf8(dak.Child(u"DAKId")->Attribute(u"Name")), "a<b>&\"c\"");
                   EXPECT_EQ(Utf8(dak.Attribute(u"Att")), " x\t;y\n#x&$)");
                 }}),
    [](const ::testing::TestParamInfo<NodeCase>& c) { return std::string(c.param.name); });

TEST(QORDAKLightUtilAnnotationNode, AShortValueListIsRefusedAndWritesNothing) {
  QORTestLogCapture log;
  AnnotationInput in;
  // One below the minimum of nine. The count is checked before the DAK is attached, so the parent
  // stays empty, unlike with a refused auxiliary list.
  in.values = {u"7", u"0.25", u"n", u"4", u"0", u"0", u"1", u"u"};  // eight: no attribute string
  const Written w = Write(in);
  EXPECT_EQ(w.result, E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(w.text, kDeclaration + "<RootDAKs/>");
}

TEST(QORDAKLightUtilAnnotationNode, AParentThatTakesNoChildGetsNothing) {
  // A plain interface object takes the place of a real element. The writer treats this as nothing
  // to do, not as an error, and the expected text is that of the unused local parent.
  QORLightXmlElementItf none;
  const Written w = Write(AnnotationInput{}, &none);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration + "<RootDAKs/>");
}
}  // namespace
