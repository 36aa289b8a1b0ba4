// The RefFrame element of one reference frame, written from its values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"

namespace {
// Checks the RefFrame element that CreateDAKRefFrameNewNode adds under a parent, by printing that
// parent with GenerateStream. Write turns a FrameInput into the writer's arguments and hands back
// the result code together with the printed text. The first test compares the whole text, while
// the parameterised ones blank out parts of the full input, read the text back with
// QORTestParseXml and compare which children remain. The last tests cover odd values, a value list
// that is too short and a parent that can take no child.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Everything the writer takes, with values that make every child appear.
struct FrameInput {
  // Read by position: name, id, Att text, uuid, status. The defaults therefore give Name
  // "Reference Frame.1", Id "2", Att "A;B;C", Uuid "uuid-2" and Status "7"; changing the order
  // here moves the texts to other attributes.
  QORListValQORUnicodeString values{u"Reference Frame.1", u"2", u"A;B;C", u"uuid-2", u"7"};
  QORUnicodeString datums{u"1 4 "};
  QORUnicodeString ttrs{u"3 "};
  QORUnicodeString axisSystem{u"2"};
  QORUnicodeString basicDimensions{u"3 7 9"};
  std::vector<HyperlinkCompExtLinks> links{{u"a", u"rel-1", 8}};
  QORUnicodeString hidden{u"h"};
};

struct Written {
  HRESULT result;
  std::string text;  // the document of the parent element
};

// The override replaces the node given to the writer, but the printed text is still that of the
// local parent. The input is taken by value, so a caller's FrameInput stays as it was.
Written Write(FrameInput in, QORLightXmlElementItf* parentOverride = nullptr) {
  QORLightXmlElement parent(u"RootRefs");
  QOROmxList<HyperlinkCompExtLinks> links;
  // The list takes its entries as unique_ptr, so every link is copied to the heap first.
  for (const auto& link : in.links) links.Append(std::make_unique<HyperlinkCompExtLinks>(link));
  QORDAKLightUtil util;
  const HRESULT result = util.CreateDAKRefFrameNewNode(in.values, in.datums, in.ttrs, in.axisSystem, in.basicDimensions,
                                                       links, in.hidden, parentOverride ? *parentOverride : parent);
  QORUnicodeString text;
  // An EXPECT, because the fatal ASSERT macros can't be used in a function that returns a value.
  EXPECT_EQ(util.GenerateStream(parent, &text), S_OK);
  return {result, text.ConvertToUTF8()};
}

std::string Utf8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

TEST(QORDAKLightUtilRefFrameNode, EveryChildInItsOrderWithItsValues) {
  const Written w = Write(FrameInput{});
  EXPECT_EQ(w.result, S_OK);
  // The hyperlink type 8 of clients is stored as 2, its address under the name of that type.
  EXPECT_EQ(w.text, kDeclaration +
                        "<RootRefs><RefFrame Att=\"A;B;C\">"
                        "<DAKId Name=\"Reference Frame.1\" Uuid=\"uuid-2\"/>"
                        "<DAKLoc Type=\"32\" Id=\"2\" Status=\"7\"/>"
                        "<Datum>1 4 </Datum><TTRS>3 </TTRS>"
                        "<AxisSystemTTRS>2</AxisSystemTTRS><BasicDimDAK>3 7 9</BasicDimDAK>"
                        "<Hyperlinks><Hyperlink AnchorText=\"a\" AddressRelId=\"rel-1\" Type=\"2\"/>"
                        "<HiddenText Text=\"h\"/></Hyperlinks>"
                        "</RefFrame></RootRefs>");
}

// The children that depend on their texts, as an independent reader sees them.
struct ChildrenCase {
  const char* name;
  std::function<void(FrameInput&)> change;
  std::vector<std::string> children;
};

class QORDAKLightUtilRefFrameChildren : public testing::TestWithParam<ChildrenCase> {};

// Starts from the full FrameInput, so a case has to clear whatever it doesn't want to see. An
// expected list is complete and ordered: an extra, missing or moved child fails the comparison.
TEST_P(QORDAKLightUtilRefFrameChildren, AreWrittenUnderTheirConditions) {
  FrameInput in;
  GetParam().change(in);
  const Written w = Write(in);
  EXPECT_EQ(w.result, S_OK);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(w.text, &root, &error)) << error;
  // Fatal, since the loop below indexes the first child of the root.
  ASSERT_EQ(root.children.size(), 1u);
  std::vector<std::string> children;
  // Attributes and grandchildren don't show in these pairs. DAKId, which has attributes but no
  // text, becomes "DAKId=", and a Hyperlinks node with children becomes "Hyperlinks=".
  for (const QORTestXmlNode& child : root.children[0].children)
    children.push_back(Utf8(child.name) + "=" + Utf8(child.text));
  EXPECT_EQ(children, GetParam().children);
}

// The lambda at the end turns the case name into a test name, so the names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightUtilRefFrameChildren,
    testing::Values(
        // Datum and TTRS are always there, empty or not.
        ChildrenCase{"NoDatumsNoTTRS",
                     [](FrameInput& in) {
                       in.datums = in.ttrs = QORUnicodeString();
                       // Links and hidden text are cleared together, because either one left over
                       // is enough to bring the Hyperlinks node back.
                       in.links.clear();
                       in.hidden = QORUnicodeString();
                     },
                     {"DAKId=", "DAKLoc=", "Datum=", "TTRS=", "AxisSystemTTRS=2", "BasicDimDAK=3 7 9"}},
        ChildrenCase{"NoAxisSystemNoBasicDimensions",
                     [](FrameInput& in) {
                       in.axisSystem = in.basicDimensions = QORUnicodeString();
                       in.links.clear();
                       in.hidden = QORUnicodeString();
                     },
                     {"DAKId=", "DAKLoc=", "Datum=1 4 ", "TTRS=3 "}},
        ChildrenCase{"AxisSystemAlone",
                     [](FrameInput& in) {
                       in.basicDimensions = QORUnicodeString();
                       in.links.clear();
                       in.hidden = QORUnicodeString();
                     },
                     {"DAKId=", "DAKLoc=", "Datum=1 4 ", "TTRS=3 ", "AxisSystemTTRS=2"}},
        ChildrenCase{"BasicDimensionsAlone",
                     [](FrameInput& in) {
                       in.axisSystem = QORUnicodeString();
                       in.links.clear();
                       in.hidden = QORUnicodeString();
                     },
                     {"DAKId=", "DAKLoc=", "Datum=1 4 ", "TTRS=3 ", "BasicDimDAK=3 7 9"}},
        // A hidden text without hyperlinks still writes the Hyperlinks node.
        ChildrenCase{
            "HiddenTextWithoutHyperlinks",
            [](FrameInput& in) { in.links.clear(); },
            {"DAKId=", "DAKLoc=", "Datum=1 4 ", "TTRS=3 ", "AxisSystemTTRS=2", "BasicDimDAK=3 7 9", "Hyperlinks="}},
        ChildrenCase{
            "HyperlinksWithoutHiddenText",
            [](FrameInput& in) { in.hidden = QORUnicodeString(); },
            {"DAKId=", "DAKLoc=", "Datum=1 4 ", "TTRS=3 ", "AxisSystemTTRS=2", "BasicDimDAK=3 7 9", "Hyperlinks="}}),
    [](const testing::TestParamInfo<ChildrenCase>& param) { return std::string(param.param.name); });

// None of the five values is a type, so 32 has to come from the writer itself. The empty and blank
// texts check that values are written as they are: the name remains as an empty attribute and the
// single blank of the uuid isn't trimmed.
TEST(QORDAKLightUtilRefFrameNode, TheTypeIsAlwaysThatOfAReferenceFrameAndTheStatusIsItsOwn) {
  FrameInput in;
  in.values = {u"", u"5", u";;", u" ", u"0"};
  const Written w = Write(in);
  QORTestXmlNode root;
  std::string error;
  ASSERT_TRUE(QORTestParseXml(w.text, &root, &error)) << error;
  const QORTestXmlNode* frame = root.Child(u"RefFrame");
  // Child gives null for a name it doesn't find, so the test stops here rather than dereference
  // it.
  ASSERT_NE(frame, nullptr);
  const QORTestXmlNode* loc = frame->Child(u"DAKLoc");
  ASSERT_NE(loc, nullptr);
  ASSERT_NE(loc->Attribute(u"Type"), nullptr);
  EXPECT_EQ(*loc->Attribute(u"Type"), u"32");
  EXPECT_EQ(*loc->Attribute(u"Id"), u"5");
  // Unlike captures and TTRS, whose status is the empty text.
  EXPECT_EQ(*loc->Attribute(u"Status"), u"0");
  EXPECT_EQ(*frame->Attribute(u"Att"), u";;");
  EXPECT_EQ(*frame->Child(u"DAKId")->Attribute(u"Name"), u"");
  EXPECT_EQ(*frame->Child(u"DAKId")->Attribute(u"Uuid"), u" ");
}

// With four of the five values the size check fails before anything is added: the parent stays
// without even an empty RefFrame.
TEST(QORDAKLightUtilRefFrameNode, AShortValueListWritesNothingAndIsReported) {
  FrameInput in;
  in.values = {u"Reference Frame.1", u"2", u"A;B;C", u"uuid-2"};  // no status
  // In place before Write, because the report is made during that call.
  QORTestLogCapture log;
  const Written w = Write(in);
  EXPECT_EQ(w.result, E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  EXPECT_EQ(w.text, kDeclaration + "<RootRefs/>");
}

TEST(QORDAKLightUtilRefFrameNode, AParentThatTakesNoChildGetsNothing) {
  // A default-constructed interface stands for no element. The result is still S_OK, so a caller
  // can't learn from it that nothing was added.
  QORLightXmlElementItf none;
  const Written w = Write(FrameInput{}, &none);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration + "<RootRefs/>");
}
}  // namespace
