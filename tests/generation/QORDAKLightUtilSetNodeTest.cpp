// The AnnotationSet element of one set and its StandardNorms, written from their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "annotations/QORDAKEngineeringSymbol.h"

namespace {
// Checks two writers that work one below the other: CreateDAKSetNewNode adds an AnnotationSet
// under a root and hands the new element back, and CreateDAKStandardNormsNode adds StandardNorms
// to a set element. WriteSet and WriteNorms build the arguments, call one writer and print the
// tree through Text, so the tests can compare XML. The set tests vary the standards, hyperlinks,
// value list and parent; the norms tests vary the filtering flags, the representation texts and
// the engineering symbols.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Prints whatever element it is given as the document root, which lets the tests print a set on
// its own as well as its parent. A failure is recorded without ending the test, as a function with
// a return value can't use ASSERT.
std::string Text(QORLightXmlElementItf& root) {
  QORDAKLightUtil util;
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(root, &text), S_OK);
  return text.ConvertToUTF8();
}

// Eight values read by position. "Set.1" ends up as Name, "ASME" as Standard, "set-uuid" as Uuid,
// and the last three as ContextType, SpecificationType and ParentStandard. The Id of DAKLoc is
// expected to be empty.
QORListValQORUnicodeString SetValues() { return {u"Set.1", u"ASME", u"0", u"1", u"set-uuid", u"3", u"2", u"ISO"}; }

// A reference standard, made as the annotation framework makes one: code, year, title.
QORBaseUnknown_var Standard(const char16_t* code, const char16_t* year, const char16_t* title) {
  // The pointer returned by QORMake is a temporary that ends with this statement, so from here on
  // the returned var is what keeps the object alive.
  return QORBaseUnknown_var(QORMake<QORDAKAnnotSetReferenceStd>(code, year, title).get());
}

// The text is that of the root and the element is the writer's output argument. Keeping both lets
// a test tell what was added to the tree from what was handed back.
struct SetWrite {
  HRESULT result;
  std::string text;
  QORLightXmlElement element;
};

// Each call has its own root, so two writes in one test, with and without standards for example,
// don't add to the same tree.
SetWrite WriteSet(QORListValQORUnicodeString values, const QORListValQORBaseUnknown_var& standards,
                  std::vector<HyperlinkCompExtLinks> links, QORUnicodeString hidden) {
  QORLightXmlElement root(u"Kovad_Annotation");
  QOROmxList<HyperlinkCompExtLinks> list;
  for (const auto& link : links) list.Append(std::make_unique<HyperlinkCompExtLinks>(link));
  QORDAKLightUtil util;
  // Value-initialised, so the element has no name until the writer assigns it. The short-list test
  // relies on this to see that the output was left alone.
  SetWrite w{};
  w.result = util.CreateDAKSetNewNode(std::move(values), list, hidden, root, standards, w.element);
  // Printed after the call and from the root, so the set shows up here if it was really attached.
  w.text = Text(root);
  return w;
}

// Fixes the order of the children: DAKId, DAKLoc, Standards, Hyperlinks. Standards keep the order
// of the list, while the attributes within one come out as Title, Year, Code, the reverse of the
// order in which Standard takes them.
TEST(QORDAKLightUtilSetNode, IdentityStandardsAndHyperlinksInOrder) {
  QORListValQORBaseUnknown_var standards;
  standards.Append(Standard(u"ISO 1101", u"2017", u"Geometrical product specifications"));
  standards.Append(Standard(u"ISO 14405-1", u"2016", u"Size"));
  const SetWrite w = WriteSet(SetValues(), standards, {{u"doc", u"rel-7", 8}}, u"hidden");
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration +
                        "<Kovad_Annotation><AnnotationSet Standard=\"ASME\" ContextType=\"3\" "
                        "SpecificationType=\"2\" ParentStandard=\"ISO\">"
                        "<DAKId Name=\"Set.1\" Uuid=\"set-uuid\"/><DAKLoc Type=\"0\" Id=\"\" Status=\"1\"/>"
                        "<Standards>"
                        "<Standard Title=\"Geometrical product specifications\" Year=\"2017\" Code=\"ISO 1101\"/>"
                        "<Standard Title=\"Size\" Year=\"2016\" Code=\"ISO 14405-1\"/></Standards>"
                        "<Hyperlinks><Hyperlink AnchorText=\"doc\" AddressRelId=\"rel-7\" Type=\"2\"/>"
                        "<HiddenText Text=\"hidden\"/></Hyperlinks>"
                        "</AnnotationSet></Kovad_Annotation>");
  // The element handed back is the one in the tree.
  EXPECT_EQ(w.element.GetName(), QORUnicodeString(u"AnnotationSet"));
  // The comparison above is against a fixed text; reading it back with a separate parser also
  // shows that the text is well-formed XML.
  QORTestXmlNode root;
  std::string error;
  EXPECT_TRUE(QORTestParseXml(w.text, &root, &error)) << error;
}

// The hyperlinks hang on the standards: with an empty list neither the given link nor the hidden
// text is written, and the result is still S_OK. The same arguments plus one standard bring both
// back, which shows that the list makes the difference.
TEST(QORDAKLightUtilSetNode, ASetWithoutStandardsGetsNoHyperlinks) {
  const SetWrite w = WriteSet(SetValues(), {}, {{u"", u"http://x", 0}}, u"hidden");
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration +
                        "<Kovad_Annotation><AnnotationSet Standard=\"ASME\" ContextType=\"3\" "
                        "SpecificationType=\"2\" ParentStandard=\"ISO\">"
                        "<DAKId Name=\"Set.1\" Uuid=\"set-uuid\"/><DAKLoc Type=\"0\" Id=\"\" Status=\"1\"/>"
                        "</AnnotationSet></Kovad_Annotation>");
  // With a standard the same hyperlinks are written.
  QORListValQORBaseUnknown_var standards;
  standards.Append(Standard(u"ISO 1101", u"2017", u"Geometrical product specifications"));
  const SetWrite with = WriteSet(SetValues(), standards, {{u"", u"http://x", 0}}, u"hidden");
  // A link of type 0 has its target under Address, where type 8 used AddressRelId, and the empty
  // anchor text leaves the AnchorText attribute out.
  EXPECT_NE(with.text.find("</Standards><Hyperlinks><Hyperlink Address=\"http://x\" Type=\"0\"/>"
                           "<HiddenText Text=\"hidden\"/></Hyperlinks>"),
            std::string::npos);
  // Without hyperlinks or hidden text nothing more than the identity.
  const SetWrite bare = WriteSet(SetValues(), {}, {}, u"");
  EXPECT_EQ(bare.text.find("Hyperlinks"), std::string::npos);
  // The element is handed back even when the set holds nothing but its identity.
  EXPECT_EQ(bare.element.GetName(), QORUnicodeString(u"AnnotationSet"));
}

// Of the four entries the second alone gives a Standard. It stands between unreadable ones, so the
// loop has to go on after a failure both before and after it, and one bad entry doesn't fail the
// whole set.
TEST(QORDAKLightUtilSetNode, StandardsThatCannotBeReadAreSkipped) {
  QORTestLogCapture log;
  auto failing = QORMake<QORDAKAnnotSetReferenceStd>(u"X", u"0", u"Bad");
  // This object has the right type but its read call fails, unlike the plain QORBaseUnknown below,
  // which isn't a reference standard at all.
  failing->FailGetStandard(true);
  QORListValQORBaseUnknown_var standards;
  standards.Append(nullptr);
  standards.Append(QORBaseUnknown_var(QORMake<QORDAKAnnotSetReferenceStd>(u"Y", u"1", u"Good").get()));
  standards.Append(QORBaseUnknown_var(failing.get()));
  standards.Append(QORBaseUnknown_var(QORMake<QORBaseUnknown>().get()));  // not a reference standard
  const SetWrite w = WriteSet(SetValues(), standards, {}, u"");
  EXPECT_EQ(w.result, S_OK);
  EXPECT_NE(w.text.find("<Standards><Standard Title=\"Good\" Year=\"1\" Code=\"Y\"/></Standards>"), std::string::npos);
  // Skipping isn't silent: pointer problems and failed reads leave different reports in the log.
  EXPECT_TRUE(log.Reported("ON POINTER "));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
}

TEST(QORDAKLightUtilSetNode, AShortValueListIsNeverReadPastItsEnd) {
  QORTestLogCapture log;
  QORListValQORUnicodeString seven = SetValues();
  // Leaves seven values, one fewer than the writer needs.
  seven.RemovePosition(2);
  const SetWrite w = WriteSet(seven, {}, {}, u"");
  EXPECT_EQ(w.result, E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(w.text, kDeclaration + "<Kovad_Annotation/>");
  // The output element is untouched as well, so a caller must look at the result before using it.
  EXPECT_TRUE(w.element.GetName().IsEmpty());
}

// Without a parent the result is S_OK and a usable element comes back, but it lacks the Standard
// attribute, DAKId and DAKLoc. ContextType, SpecificationType, ParentStandard and the Standards
// node are there all the same, so those are set whether or not the set could be attached.
TEST(QORDAKLightUtilSetNode, ASetThatCannotBeAddedHasNoIdentityButIsHandedBack) {
  QORLightXmlElementItf none;
  QOROmxList<HyperlinkCompExtLinks> links;
  QORUnicodeString hidden;
  QORListValQORBaseUnknown_var standards;
  standards.Append(Standard(u"C", u"Y", u"T"));
  QORLightXmlElement element;
  QORDAKLightUtil util;
  EXPECT_EQ(util.CreateDAKSetNewNode(SetValues(), links, hidden, none, standards, element), S_OK);
  // Printed from the element itself, as there is no root that holds it.
  EXPECT_EQ(Text(element), kDeclaration +
                               "<AnnotationSet ContextType=\"3\" SpecificationType=\"2\" "
                               "ParentStandard=\"ISO\"><Standards><Standard Title=\"T\" Year=\"Y\" Code=\"C\"/>"
                               "</Standards></AnnotationSet>");
}

// The norms values of one set.
struct NormsInput {
  // Copied unchanged into Buf and AlternativeTextBuf of the linear and the angular size operator.
  QORUnicodeString linearBuf{u"TElO"}, linearAlt{u"TEFM"}, angularBuf{u"QU5H"}, angularAlt{u"QUFM"};
  // Left empty by default, in which case the Value has no Spec child.
  QORListValQORBaseUnknown_var linearSymbols, angularSymbols;
  QORUnicodeString form{u"form"};
  // Zero leaves the matching filtering node out.
  unsigned char all = 0, formFlag = 0, orientation = 0, location = 0;
  // Filled even while the flags are zero, so that a missing filtering node can be put down to its
  // flag and not to an empty text.
  QORUnicodeString allText{u"all"}, formText{u"f"}, orientationText{u"o"}, locationText{u"l"};
};

// The set element is made here by hand, so the norms are tested without CreateDAKSetNewNode. As
// the norms are added inside it, the expected text starts with AnnotationSet.
std::pair<HRESULT, std::string> WriteNorms(NormsInput in) {
  QORLightXmlElement set(u"AnnotationSet");
  QORDAKLightUtil util;
  const HRESULT result = util.CreateDAKStandardNormsNode(
      set, in.linearBuf, in.linearAlt, in.angularBuf, in.angularAlt, in.linearSymbols, in.angularSymbols, in.form,
      in.all, in.allText, in.formFlag, in.formText, in.orientation, in.orientationText, in.location, in.locationText);
  return {result, Text(set)};
}

// The part that doesn't depend on the flags: linear size operator, angular size operator, form
// association, in this order. The form text sits directly in Value, whereas the size operators
// split theirs into Buf and AlternativeTextBuf.
const std::string kSizeOperators =
    "<DefaultSpec Code=\"ISO 14405\" SubType=\"Linear\" Type=\"SizeOperator\"><Value><Buf>TElO</Buf>"
    "<AlternativeTextBuf>TEFM</AlternativeTextBuf></Value></DefaultSpec>"
    "<DefaultSpec Code=\"ISO 14405\" SubType=\"Angular\" Type=\"SizeOperator\"><Value><Buf>QU5H</Buf>"
    "<AlternativeTextBuf>QUFM</AlternativeTextBuf></Value></DefaultSpec>"
    "<DefaultSpec Code=\"ISO 1101 FC\" SubType=\"General\" Type=\"FormAssociation\"><Value>form</Value></DefaultSpec>";

// Builds one expected filtering node. Its three arguments are the parts that differ between the
// four kinds; Type is the same for all of them.
std::string Filtering(const char* code, const char* subType, const char* value) {
  return std::string("<DefaultSpec Code=\"") + code + "\" SubType=\"" + subType +
         "\" Type=\"ToleranceFeatureFiltering\"><Value>" + value + "</Value></DefaultSpec>";
}

// Filled by position, so the flags in the cases read all, form, orientation, location. The
// expected nodes follow in that order too.
struct FlagCase {
  unsigned char all, form, orientation, location;
  std::string filterings;
};

class QORDAKLightUtilStandardNorms : public ::testing::TestWithParam<FlagCase> {};

// The flags come from the case and the texts from NormsInput. For 0, 0, 1, 1 the output is the
// fixed part, then Orientation with "o" and Location with "l"; for 1, 1, 1, 1 it is the fixed part
// and the single All node with "all".
TEST_P(QORDAKLightUtilStandardNorms, FilteringNodesFollowTheirFlags) {
  NormsInput in;
  in.all = GetParam().all;
  in.formFlag = GetParam().form;
  in.orientation = GetParam().orientation;
  in.location = GetParam().location;
  const auto [result, text] = WriteNorms(in);
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(text, kDeclaration + "<AnnotationSet><StandardNorms>" + kSizeOperators + GetParam().filterings +
                      "</StandardNorms></AnnotationSet>");
}

INSTANTIATE_TEST_SUITE_P(Flags, QORDAKLightUtilStandardNorms,
                         ::testing::Values(FlagCase{0, 0, 0, 0, ""},
                                           // All features stand alone, whatever the others say.
                                           FlagCase{1, 1, 0, 0, Filtering("ISO 1101 TF", "All", "all")},
                                           FlagCase{1, 1, 1, 1, Filtering("ISO 1101 TF", "All", "all")},
                                           FlagCase{0, 0, 1, 1,
                                                    Filtering("ISO 1101 TFO", "Orientation", "o") +
                                                        Filtering("ISO 1101 TFL", "Location", "l")},
                                           FlagCase{0, 1, 1, 1,
                                                    Filtering("ISO 1101 TFF", "Form", "f") +
                                                        Filtering("ISO 1101 TFO", "Orientation", "o") +
                                                        Filtering("ISO 1101 TFL", "Location", "l")},
                                           FlagCase{0, 1, 0, 0, Filtering("ISO 1101 TFF", "Form", "f")}));

// Empty texts don't remove nodes: Buf, AlternativeTextBuf and the Value of the form association
// remain as empty elements, so a reader finds the same structure with or without texts.
TEST(QORDAKLightUtilStandardNorms, EmptyRepresentationTextsStillWriteBufAndAlternativeText) {
  NormsInput in;
  in.linearBuf = in.linearAlt = in.angularBuf = in.angularAlt = in.form = QORUnicodeString();
  const auto [result, text] = WriteNorms(in);
  EXPECT_EQ(result, S_OK);
  EXPECT_EQ(text, kDeclaration +
                      "<AnnotationSet><StandardNorms>"
                      "<DefaultSpec Code=\"ISO 14405\" SubType=\"Linear\" Type=\"SizeOperator\"><Value><Buf/>"
                      "<AlternativeTextBuf/></Value></DefaultSpec>"
                      "<DefaultSpec Code=\"ISO 14405\" SubType=\"Angular\" Type=\"SizeOperator\"><Value><Buf/>"
                      "<AlternativeTextBuf/></Value></DefaultSpec>"
                      "<DefaultSpec Code=\"ISO 1101 FC\" SubType=\"General\" Type=\"FormAssociation\"><Value/>"
                      "</DefaultSpec></StandardNorms></AnnotationSet>");
}

// Three unreadable entries come before the good one: a null, an object of another type and a
// symbol whose information call fails. The Spec holds just the last symbol, and the result stays
// S_OK.
TEST(QORDAKLightUtilStandardNorms, SymbolsThatCannotBeReadAreSkipped) {
  QORTestLogCapture log;
  NormsInput in;
  auto failing =
      QORMake<QORDAKEngineeringSymbol>(QORUnicodeString(u"F"), QORUnicodeString(u"c"), QORUnicodeString(u"Failing"));
  failing->FailOperation("GetEngineeringSymbolInfo");
  in.linearSymbols.Append(nullptr);
  in.linearSymbols.Append(QORBaseUnknown_var(QORMake<QORBaseUnknown>().get()));  // no engineering symbol
  in.linearSymbols.Append(QORBaseUnknown_var(failing.get()));
  // Made from font, code and name. The Symbol node takes the name and the font; the code "LP"
  // isn't part of it.
  in.linearSymbols.Append(
      QORBaseUnknown_var(QORMake<QORDAKEngineeringSymbol>(QORUnicodeString(u"ISO14405Modifiers"),
                                                          QORUnicodeString(u"LP"), QORUnicodeString(u"TwoPointSize"))
                             .get()));
  const auto [result, text] = WriteNorms(in);
  EXPECT_EQ(result, S_OK);
  // Includes the end of AlternativeTextBuf and the closing Value, which pins Spec as the last
  // child of the linear Value and shows that it has a single Symbol.
  EXPECT_NE(text.find("<AlternativeTextBuf>TEFM</AlternativeTextBuf><Spec><Symbol Name=\"TwoPointSize\" "
                      "Font=\"ISO14405Modifiers\"/></Spec></Value>"),
            std::string::npos)
      << text;
  EXPECT_TRUE(log.Reported("ON POINTER : NULL handler"));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  // A list of symbols none of which can be read still has its Spec, empty.
  NormsInput none;
  // One null entry makes the list non-empty. An empty list writes no Spec, so it is the size of
  // the list that decides on the node and not the number of readable symbols.
  none.angularSymbols.Append(nullptr);
  EXPECT_NE(WriteNorms(none).second.find("<AlternativeTextBuf>QUFM</AlternativeTextBuf><Spec/>"), std::string::npos);
}

}  // namespace
