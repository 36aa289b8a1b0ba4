// The DAKCG element of one constructed geometry, written from its values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"

namespace {
// Passes the values of one constructed geometry to QORDAKLightUtil::CreateDAKCGNewNode and
// compares the DAKCG element it writes, as text, with the one expected. Write turns a CGInput into
// the writer's arguments, calls it on a fresh RootCGs parent and returns the result with the
// generated document. The table cases vary only the representation, the links and the hidden text,
// and each must succeed without a report. Two separate tests cover a short value list and a parent
// that takes no child.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

struct CGInput {
  // Counted from 1, the eight places are Type, Name, Id, Status, Att, Uuid, the TTRS text and the
  // TRep positions. All eight must be there, though the last may be empty.
  QORListValQORUnicodeString values{u"41", u"Point.1", u"2", u"3", u"att", u"uuid-2", u"3 1 ", u""};
  QORUnicodeString rep{u"QUJD"};
  std::vector<HyperlinkCompExtLinks> links;
  QORUnicodeString hidden;
};

struct Written {
  HRESULT result;
  std::string text;
};

Written Write(const CGInput& in) {
  QORLightXmlElement parent(u"RootCGs");
  QOROmxList<HyperlinkCompExtLinks> links;
  for (const auto& link : in.links) links.Append(std::make_unique<HyperlinkCompExtLinks>(link));
  // The input is const here, so the writer gets a copy of the hidden text that it is free to
  // modify.
  QORUnicodeString hidden = in.hidden;
  QORDAKLightUtil util;
  const HRESULT result = util.CreateDAKCGNewNode(in.values, in.rep, links, hidden, parent);
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(parent, &text), S_OK);
  return {result, text.ConvertToUTF8()};
}

struct CGCase {
  const char* name;
  CGInput input;
  std::string element;  // the RootCGs children
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of CGCase.
// Without it a failure would print the raw bytes of the case instead of its name.
void PrintTo(const CGCase& c, std::ostream* out) { *out << c.name; }

class QORDAKLightUtilCGNode : public testing::TestWithParam<CGCase> {};

TEST_P(QORDAKLightUtilCGNode, WritesEveryChildInItsOrder) {
  QORTestLogCapture log;
  const Written w = Write(GetParam().input);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration + "<RootCGs>" + GetParam().element + "</RootCGs>");
  QORTestXmlNode root;
  std::string error;
  // The text comparison above already covers the content; this only shows that an independent
  // parser accepts the document.
  EXPECT_TRUE(QORTestParseXml(w.text, &root, &error)) << error;
  EXPECT_TRUE(log.Reports().empty());
}

CGInput WithLinks() {
  CGInput in;
  // With this type the address is written as AddressXmlId, not as Address.
  in.links = {{u"a", u"rel-1", 16}};
  return in;
}
CGInput WithHiddenText() {
  CGInput in;
  in.hidden = QORUnicodeString(u"h");
  return in;
}
CGInput WithoutRep() {
  CGInput in;
  in.rep = QORUnicodeString();
  return in;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightUtilCGNode,
    testing::Values(
        // The TRep without positions is an empty element; no Hyperlinks without links or hidden text.
        CGCase{"Plain", CGInput{},
               "<DAKCG Att=\"att\"><DAKId Name=\"Point.1\" Uuid=\"uuid-2\"/>"
               "<DAKLoc Type=\"41\" Id=\"2\" Status=\"3\"/><TTRS>3 1 </TTRS><TRep/>"
               "<Rep Type=\"3\"><Buf>QUJD</Buf></Rep></DAKCG>"},
        CGCase{"WithoutRepresentationTheBufIsEmpty", WithoutRep(),
               "<DAKCG Att=\"att\"><DAKId Name=\"Point.1\" Uuid=\"uuid-2\"/>"
               "<DAKLoc Type=\"41\" Id=\"2\" Status=\"3\"/><TTRS>3 1 </TTRS><TRep/>"
               "<Rep Type=\"3\"><Buf/></Rep></DAKCG>"},
        // The client's hyperlink type 16 is stored as 4.
        CGCase{"HyperlinksAfterTheRep", WithLinks(),
               "<DAKCG Att=\"att\"><DAKId Name=\"Point.1\" Uuid=\"uuid-2\"/>"
               "<DAKLoc Type=\"41\" Id=\"2\" Status=\"3\"/><TTRS>3 1 </TTRS><TRep/>"
               "<Rep Type=\"3\"><Buf>QUJD</Buf></Rep>"
               "<Hyperlinks><Hyperlink AnchorText=\"a\" AddressXmlId=\"rel-1\" Type=\"4\"/></Hyperlinks></DAKCG>"},
        CGCase{"AHiddenTextAloneWritesHyperlinks", WithHiddenText(),
               "<DAKCG Att=\"att\"><DAKId Name=\"Point.1\" Uuid=\"uuid-2\"/>"
               "<DAKLoc Type=\"41\" Id=\"2\" Status=\"3\"/><TTRS>3 1 </TTRS><TRep/>"
               "<Rep Type=\"3\"><Buf>QUJD</Buf></Rep>"
               "<Hyperlinks><HiddenText Text=\"h\"/></Hyperlinks></DAKCG>"}),
    [](const testing::TestParamInfo<CGCase>& c) { return std::string(c.param.name); });

TEST(QORDAKLightUtilCGNodeFailures, AShortValueListWritesNothing) {
  QORTestLogCapture log;
  CGInput in;
  // Seven values, one short: even the place that is normally empty has to exist. The refusal gives
  // exactly one report and attaches no DAKCG.
  in.values = QORListValQORUnicodeString{u"41", u"Point.1", u"2", u"3", u"att", u"uuid-2", u"3 1 "};
  const Written w = Write(in);
  EXPECT_EQ(w.result, E_UNEXPECTED);
  EXPECT_EQ(w.text, kDeclaration + "<RootCGs/>");
  EXPECT_EQ(log.Reports().size(), 1u);
}

TEST(QORDAKLightUtilCGNodeFailures, AParentThatTakesNoChildGetsNothingAndTheResultIsStillZero) {
  QORLightXmlElement unnamed;
  QOROmxList<HyperlinkCompExtLinks> links;
  QORUnicodeString hidden;
  CGInput in;
  QORDAKLightUtil util;
  QORLightXmlElementItf none;
  EXPECT_EQ(util.CreateDAKCGNewNode(in.values, in.rep, links, hidden, none), S_OK);
  // The result alone would not tell this from a successful write, so the child count is checked as
  // well.
  EXPECT_EQ(none.GetChildCount(), 0);
}
}  // namespace
