// The DAKView element of one view, written from its values.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"

namespace {
// The documents are compared as one text from this declaration on, so the order of children and
// attributes counts too.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Everything the writer takes, with values that make every child appear.
struct ViewInput {
  // Read by position: the DAKLoc Type, the DAKId Name, the DAKLoc Id and the DAKId Uuid. None of
  // these four supplies the Status, which is written empty.
  QORListValQORUnicodeString values{u"2", u"Front", u"3", u"uuid-3"};
  QORUnicodeString version{u"4"};
  QORUnicodeString annotations{u"1 5 "};
  // The texts for Or, No and Di, in this order.
  QORListValQORUnicodeString plane{u"0 0 1", u"0 0 1", u"0 1 0"};
  QORUnicodeString firstRep{u"AAAA"};
  QORUnicodeString secondRep{u"BBBB"};
  QORUnicodeString thumbnail{u"CCCC"};
  // The first three are the inverted flag, the origin and the normal; the last is the list of
  // views, and those between are points. Six texts therefore give two points.
  QORListValQORUnicodeString multiClipping{u"1", u"0 0 0", u"0 0 1", u"1 2 3 ", u"4 5 6 ", u"2 "};
  // CornerX, CornerY, Width and Length, in this order.
  QORListValQORUnicodeString reframe{u"1.5", u"-2", u"10", u"20"};
  // The type is the client value 16, which is written as the stored value 4 with the address under
  // AddressXmlId.
  std::vector<HyperlinkCompExtLinks> links{{u"a", u"x-1", 16}};
  QORUnicodeString hidden{u"h"};
};

struct Written {
  HRESULT result;
  std::string text;  // the document of the parent element
};

// Runs the writer on one input and returns its result with the resulting document. The document is
// that of the local parent even when another parent is passed, so a test can see that nothing was
// added to the local one.
Written Write(ViewInput in, QORLightXmlElementItf* parentOverride = nullptr) {
  QORLightXmlElement parent(u"RootViews");
  QOROmxList<HyperlinkCompExtLinks> links;
  // The list takes ownership of its items, so each link of the input is copied to the heap.
  for (const auto& link : in.links) links.Append(std::make_unique<HyperlinkCompExtLinks>(link));
  QORDAKLightUtil util;
  const HRESULT result = util.CreateDAKViewNewNode(in.values, in.version, in.annotations, in.plane, in.firstRep,
                                                   in.secondRep, in.thumbnail, in.multiClipping, in.reframe, links,
                                                   in.hidden, parentOverride ? *parentOverride : parent);
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(parent, &text), S_OK);
  return {result, text.ConvertToUTF8()};
}

std::string Utf8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

// A canonical text of an element: name, attributes, text, then children, as Xerces-C reads them.
std::string Describe(const QORTestXmlNode& node) {
  std::string out = Utf8(node.name);
  for (const auto& [name, value] : node.attributes) out += " " + Utf8(name) + "=" + Utf8(value);
  // The quotes keep a single blank visible as ' ', while an empty text is left out altogether.
  if (!node.text.empty()) out += " '" + Utf8(node.text) + "'";
  if (!node.children.empty()) {
    out += " [";
    for (std::size_t i = 0; i < node.children.size(); ++i) out += (i ? ", " : "") + Describe(node.children[i]);
    out += "]";
  }
  return out;
}

TEST(QORDAKLightUtilViewNode, EveryChildInItsOrderWithItsValues) {
  const Written w = Write(ViewInput{});
  // The writer puts firstRep under Rep Type 3 and secondRep under Rep Type 4, as the expected
  // document shows.
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration +
                        "<RootViews><DAKView Version=\"4\">"
                        "<DAKId Name=\"Front\" Uuid=\"uuid-3\"/>"
                        "<DAKLoc Type=\"2\" Id=\"3\" Status=\"\"/>"
                        "<DAKs>1 5 </DAKs>"
                        "<Math><Or>0 0 1</Or><No>0 0 1</No><Di>0 1 0</Di></Math>"
                        "<Rep Type=\"3\"><Buf>AAAA</Buf></Rep>"
                        "<Rep Type=\"4\"><Buf>BBBB</Buf></Rep>"
                        "<Thumbnail><Buf>CCCC</Buf></Thumbnail>"
                        "<MultiClipping Inverted=\"1\"><SketchOrigin>0 0 0</SketchOrigin>"
                        "<SketchNormal>0 0 1</SketchNormal>"
                        "<PointsDef><Point>1 2 3 </Point><Point>4 5 6 </Point></PointsDef>"
                        "<Views>2 </Views></MultiClipping>"
                        "<ReframeArea CornerX=\"1.5\" CornerY=\"-2\" Width=\"10\" Length=\"20\"/>"
                        "<Hyperlinks><Hyperlink AnchorText=\"a\" AddressXmlId=\"x-1\" Type=\"4\"/>"
                        "<HiddenText Text=\"h\"/></Hyperlinks>"
                        "</DAKView></RootViews>");
}

// One child (or the element itself) as an independent reader sees it, for inputs that differ.
struct ChildCase {
  const char* name;
  // Applied to an input in which every child appears, so a case states only what differs from
  // that.
  std::function<void(ViewInput&)> change;
  const char16_t* child;  // null: the DAKView element itself, without its children
  std::string expected;   // "" when the child must be absent
};

class QORDAKLightUtilViewChild : public testing::TestWithParam<ChildCase> {};

TEST_P(QORDAKLightUtilViewChild, IsWrittenUnderItsCondition) {
  ViewInput in;
  GetParam().change(in);
  // The capture starts after the input is changed, so it covers the writing alone. Absent values
  // and short lists are ordinary input and must not be reported.
  QORTestLogCapture log;
  const Written w = Write(in);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_TRUE(log.Reports().empty());
  QORTestXmlNode root;
  std::string error;
  // A document that cannot be parsed ends the test here, as the steps below index into its
  // children.
  ASSERT_TRUE(QORTestParseXml(w.text, &root, &error)) << error;
  ASSERT_EQ(root.children.size(), 1u);
  QORTestXmlNode view = root.children[0];
  if (!GetParam().child) {
    // The children are dropped so that only the name and attributes of the element are compared.
    view.children.clear();
    EXPECT_EQ(Describe(view), GetParam().expected);
    return;
  }
  // A DAKView has two Rep children; the case for Rep expects the first of them, the one with Type
  // 3.
  const QORTestXmlNode* child = view.Child(GetParam().child);
  EXPECT_EQ(child ? Describe(*child) : "", GetParam().expected);
}

// Version 0 writes no attribute, while 1 is written although it is the default. For the plane,
// each text that the list does not supply becomes a blank, and the three elements are present
// regardless.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightUtilViewChild,
    testing::Values(
        ChildCase{"version_0_writes_no_attribute", [](ViewInput& in) { in.version = u"0"; }, nullptr, "DAKView"},
        ChildCase{"default_version", [](ViewInput& in) { in.version = u"1"; }, nullptr, "DAKView Version=1"},
        ChildCase{"no_plane_writes_blanks", [](ViewInput& in) { in.plane = {}; }, u"Math",
                  "Math [Or ' ', No ' ', Di ' ']"},
        ChildCase{"a_short_plane_list_is_not_read_beyond", [](ViewInput& in) { in.plane = {u"1 2 3"}; }, u"Math",
                  "Math [Or '1 2 3', No ' ', Di ' ']"},
        ChildCase{"four_clipping_texts_give_empty_points",
                  [](ViewInput& in) {
                    // The text at index 3 is also the last one, so it is taken for Views and no
                    // points remain. PointsDef is written all the same.
                    in.multiClipping = {u"0", u"1 1 1", u"0 1 0", u"3 "};
                  },
                  u"MultiClipping",
                  "MultiClipping Inverted=0 [SketchOrigin '1 1 1', SketchNormal '0 1 0', PointsDef, Views '3 ']"},
        ChildCase{"three_clipping_texts_share_the_last",
                  [](ViewInput& in) {
                    // Three is the smallest count that gives the element. The last text is then
                    // the normal itself, which appears a second time as Views.
                    in.multiClipping = {u"0", u"1 1 1", u"0 1 0"};
                  },
                  u"MultiClipping",
                  "MultiClipping Inverted=0 [SketchOrigin '1 1 1', SketchNormal '0 1 0', PointsDef, Views '0 1 0']"},
        ChildCase{"five_clipping_texts_give_one_point",
                  [](ViewInput& in) {
                    // Index 3 lies before the last text and becomes a point. The last text is
                    // empty, which gives an empty Views element.
                    in.multiClipping = {u"1", u"0 0 0", u"0 0 1", u"7 8 9 ", u""};
                  },
                  u"MultiClipping",
                  "MultiClipping Inverted=1 [SketchOrigin '0 0 0', SketchNormal '0 0 1', PointsDef [Point '7 8 9 '], "
                  "Views]"},
        ChildCase{"two_clipping_texts_give_none",
                  [](ViewInput& in) {
                    // With fewer than three texts there is no normal, and the whole element is
                    // left out.
                    in.multiClipping = {u"0", u"1 1 1"};
                  },
                  u"MultiClipping", ""},
        ChildCase{"no_reframe_area", [](ViewInput& in) { in.reframe = {}; }, u"ReframeArea", ""},
        ChildCase{"three_reframe_texts_give_none",
                  [](ViewInput& in) {
                    // The four values belong together: with one of them absent the element is not
                    // written at all.
                    in.reframe = {u"1", u"2", u"3"};
                  },
                  u"ReframeArea", ""},
        ChildCase{"no_thumbnail", [](ViewInput& in) { in.thumbnail = u""; }, u"Thumbnail", ""},
        ChildCase{"no_hyperlinks",
                  [](ViewInput& in) {
                    // Both have to be empty for the element to disappear; the next case shows that
                    // a hidden text alone keeps it.
                    in.links.clear();
                    in.hidden = u"";
                  },
                  u"Hyperlinks", ""},
        ChildCase{"hidden_text_alone", [](ViewInput& in) { in.links.clear(); }, u"Hyperlinks",
                  "Hyperlinks [HiddenText Text=h]"},
        ChildCase{"an_empty_representation_is_still_written", [](ViewInput& in) { in.firstRep = u""; }, u"Rep",
                  "Rep Type=3 [Buf]"},
        ChildCase{"a_short_value_list_is_not_read_beyond",
                  [](ViewInput& in) {
                    // The Id at index 2 is beyond the end of this list and is written as an empty
                    // attribute.
                    in.values = {u"1", u"Top"};
                  },
                  u"DAKLoc", "DAKLoc Type=1 Id= Status="}),
    [](const testing::TestParamInfo<ChildCase>& param) { return std::string(param.param.name); });

TEST(QORDAKLightUtilViewNode, NothingIsWrittenUnderAParentThatTakesNoChild) {
  // A null handle as the parent: the call returns S_OK without a report, so a caller cannot tell
  // from the result that the view was not written.
  QORLightXmlElementItf nullParent;
  QORTestLogCapture log;
  const Written w = Write(ViewInput{}, &nullParent);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration + "<RootViews/>");
  EXPECT_TRUE(log.Reports().empty());
}
}  // namespace
