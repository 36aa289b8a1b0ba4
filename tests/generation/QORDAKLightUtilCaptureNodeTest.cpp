// The DAKCap element of one capture, written from its values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"

namespace {
// Writes captures through QORDAKLightUtil::CreateDAKCaptureNewNode and checks the DAKCap element,
// its reports and its traces. Write calls the writer on a fresh RootCaps parent and returns result
// and text; Capture parses that text and hands back the single DAKCap for tests that look at
// details. One test pins the complete element, and the others change the version, view mode,
// camera, component path or value list. The trace test also changes an environment variable of the
// process and must restore it before it ends.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Everything the writer takes, with values that make every child appear.
struct CaptureInput {
  // Counted from 1: 1 is the Id of DAKLoc, 2 ActVie, 3 ClipPla, 4 Name, 5 Uuid, 6 Att, 7 the CGs
  // text, 8 the Caps text, 9 ActVieSt and 10 ContextType.
  QORListValQORUnicodeString values{u"2", u"3", u"1", u"Camera.2", u"uuid-2", u"att", u"1 ", u"4 ", u"0", u"7"};
  QORUnicodeString version{u"5"};
  QORUnicodeString annotations{u"1 2 "};
  QORUnicodeString views{u"3 "};
  // The argument order is not the output order: the third text fills the Buf of Rep type 3, the
  // second its AlternativeTextBuf, and the first the Buf of Rep type 2, which is written last. The
  // distinct letters would expose a swap.
  QORUnicodeString firstRep{u"SSSS"};
  QORUnicodeString secondRep{u"RRRR"};
  QORUnicodeString thirdRep{u"TTTT"};
  // The eight places are Po, Di, Ze, Ta, Angle, Zoom, Type and Nature. The first four become child
  // elements and the last four attributes of Cam.
  QORListValQORUnicodeString camera{u"0 0 10", u"0 0 -1", u"0 1 0", u"0 0 0", u"0.5", u"2", u"1", u"RealCamera"};
  QORListValQORUnicodeString hidden{u"1 2 "};
  QORListValQORUnicodeString visible{u"3 "};
  QORListValQORUnicodeString components{u"a.prt#1 b.prt#2"};
  QORUnicodeString viewMode{u"2"};
  QORUnicodeString thumbnail{u"CCCC"};
  std::vector<HyperlinkCompExtLinks> links{{u"a", u"http://x", 0}};
  QORUnicodeString hiddenText;
};

struct Written {
  HRESULT result;
  std::string text;  // the document of the parent element
};

// The copy lets a test call this twice with one input and change a field in between. The text is
// that of the local parent even when parentOverride is given.
Written Write(CaptureInput in, QORLightXmlElementItf* parentOverride = nullptr) {
  QORLightXmlElement parent(u"RootCaps");
  QOROmxList<HyperlinkCompExtLinks> links;
  for (const auto& link : in.links) links.Append(std::make_unique<HyperlinkCompExtLinks>(link));
  QORDAKLightUtil util;
  const HRESULT result =
      util.CreateDAKCaptureNewNode(in.values, in.version, in.annotations, in.views, in.firstRep, in.secondRep,
                                   in.thirdRep, in.camera, in.hidden, in.visible, in.components, in.viewMode,
                                   in.thumbnail, links, in.hiddenText, parentOverride ? *parentOverride : parent);
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(parent, &text), S_OK);
  return {result, text.ConvertToUTF8()};
}

std::string Utf8(const std::u16string& text) { return QORUnicodeString(text).ConvertToUTF8(); }

QORTestXmlNode Capture(const Written& w) {
  QORTestXmlNode root;
  std::string error;
  EXPECT_TRUE(QORTestParseXml(w.text, &root, &error)) << error;
  if (root.children.size() != 1u) {
    // A function with a return value cannot use ASSERT, so the failure is recorded by hand, with
    // the document for diagnosis, and an empty node is returned.
    ADD_FAILURE() << "no single DAKCap in " << w.text;
    return {};
  }
  return root.children[0];
}

TEST(QORDAKLightUtilCaptureNode, EveryChildInItsOrderWithItsValues) {
  const Written w = Write(CaptureInput{});
  EXPECT_EQ(w.result, S_OK);
  // Type and Status of DAKLoc have no source among the values and are written empty.
  // FeatureVersion is 1 although the version passed in is 5, so the two attributes are
  // independent.
  EXPECT_EQ(w.text, kDeclaration +
                        "<RootCaps><DAKCap ActVie=\"3\" ContextType=\"7\" ClipPla=\"1\" ActVieSt=\"0\" Att=\"att\" "
                        "ViewMode=\"2\" Version=\"5\" FeatureVersion=\"1\">"
                        "<DAKId Name=\"Camera.2\" Uuid=\"uuid-2\"/>"
                        "<DAKLoc Type=\"\" Id=\"2\" Status=\"\"/>"
                        "<DAKs>1 2 </DAKs><Views>3 </Views><CGs>1 </CGs><Caps>4 </Caps>"
                        "<Cam Angle=\"0.5\" Zoom=\"2\" Type=\"1\" Nature=\"RealCamera\">"
                        "<Po>0 0 10</Po><Di>0 0 -1</Di><Ze>0 1 0</Ze><Ta>0 0 0</Ta></Cam>"
                        "<Rep Type=\"3\"><Buf>TTTT</Buf><AlternativeTextBuf>RRRR</AlternativeTextBuf></Rep>"
                        "<Rep Type=\"2\"><Buf>SSSS</Buf></Rep>"
                        "<Thumbnail><Buf>CCCC</Buf></Thumbnail>"
                        "<HiddenBodyInst>1 2 </HiddenBodyInst><VisibleBodyInst>3 </VisibleBodyInst>"
                        "<VisibleCompXmlId><OccId>a.prt#1</OccId><OccId>b.prt#2</OccId></VisibleCompXmlId>"
                        "<Hyperlinks><Hyperlink AnchorText=\"a\" Address=\"http://x\" Type=\"0\"/></Hyperlinks>"
                        "</DAKCap></RootCaps>");
}

TEST(QORDAKLightUtilCaptureNode, AVersionOf0IsWrittenAs1AndAMissingViewModeLeavesNoAttribute) {
  CaptureInput in;
  in.version = u"0";
  in.viewMode = u"";
  const QORTestXmlNode capture = Capture(Write(in));
  // The pointer is checked before it is dereferenced, since a missing attribute would otherwise
  // crash the test program instead of failing the test.
  ASSERT_NE(capture.Attribute(u"Version"), nullptr);
  EXPECT_EQ(Utf8(*capture.Attribute(u"Version")), "1");
  EXPECT_EQ(Utf8(*capture.Attribute(u"FeatureVersion")), "1");
  EXPECT_EQ(capture.Attribute(u"ViewMode"), nullptr);

  // Only an empty view mode drops the attribute; the text 0 is a real value and must be written.
  in.viewMode = u"0";
  EXPECT_EQ(Utf8(*Capture(Write(in)).Attribute(u"ViewMode")), "0");
}

TEST(QORDAKLightUtilCaptureNode, WithoutCameraOrThumbnailTheirElementsAreLeftOut) {
  CaptureInput in;
  // An empty camera list means no camera and is not an error, which is why nothing may be reported
  // here.
  in.camera = {};
  in.thumbnail = u"";
  QORTestLogCapture log;
  const Written w = Write(in);
  EXPECT_EQ(w.result, S_OK);
  const QORTestXmlNode capture = Capture(w);
  EXPECT_EQ(capture.Child(u"Cam"), nullptr);
  EXPECT_EQ(capture.Child(u"Thumbnail"), nullptr);
  EXPECT_NE(capture.Child(u"Rep"), nullptr);
  EXPECT_TRUE(log.Reports().empty());
}

// A camera is written whole: any other size is refused after the reference lists, and what was
// written stays in the tree.
TEST(QORDAKLightUtilCaptureNode, ACameraListOfAnotherSizeIsReportedAndEndsTheElement) {
  // Sizes 7 and 9 lie on either side of the valid 8, and 1 is the smallest list that is not empty.
  for (int size : {1, 7, 9}) {
    CaptureInput in;
    in.camera = {};
    for (int i = 0; i < size; ++i) in.camera.Append(QORUnicodeString(u"1 1 1"));
    QORTestLogCapture log;
    const Written w = Write(in);
    EXPECT_EQ(w.result, E_UNEXPECTED) << size;
    EXPECT_TRUE(log.Reported("BOOL IS FALSE")) << size;
    const QORTestXmlNode capture = Capture(w);
    std::vector<std::string> children;
    for (const QORTestXmlNode& child : capture.children) children.push_back(Utf8(child.name));
    EXPECT_EQ(children, (std::vector<std::string>{"DAKId", "DAKLoc", "DAKs", "Views", "CGs", "Caps"})) << size;
    // Version is set only after the camera has been accepted, so its absence shows that the writer
    // stopped there.
    EXPECT_EQ(capture.Attribute(u"Version"), nullptr) << size;
  }
}

// The pieces of a visible component path, cut at single spaces.
struct PathCase {
  const char* name;
  const char16_t* path;
  std::vector<std::string> occurrences;
  // Equals the number of empty pieces. A path with two spaces in the middle is cut into a.prt#1,
  // an empty piece and b.prt#2, which gives two OccId elements and one report.
  std::size_t reports;
};

class QORDAKLightUtilCapturePaths : public testing::TestWithParam<PathCase> {};

// Empty pieces are reported but skipped, and the call still succeeds. VisibleCompXmlId is written
// even when no piece is left to put in it.
TEST_P(QORDAKLightUtilCapturePaths, GiveOneOccIdAPieceAndReportEmptyPieces) {
  CaptureInput in;
  in.components = {QORUnicodeString(GetParam().path)};
  QORTestLogCapture log;
  const Written w = Write(in);
  EXPECT_EQ(w.result, S_OK);
  const QORTestXmlNode capture = Capture(w);
  const QORTestXmlNode* component = capture.Child(u"VisibleCompXmlId");
  ASSERT_NE(component, nullptr);
  std::vector<std::string> occurrences;
  for (const QORTestXmlNode& child : component->children) {
    EXPECT_EQ(Utf8(child.name), "OccId");
    occurrences.push_back(Utf8(child.text));
  }
  EXPECT_EQ(occurrences, GetParam().occurrences);
  EXPECT_EQ(log.Reports().size(), GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Cases, QORDAKLightUtilCapturePaths,
                         testing::Values(PathCase{"two_items", u"a.prt#1 b.prt#2", {"a.prt#1", "b.prt#2"}, 0},
                                         PathCase{"two_spaces_between", u"a.prt#1  b.prt#2", {"a.prt#1", "b.prt#2"}, 1},
                                         PathCase{"trailing_space", u"a.prt#1 ", {"a.prt#1"}, 1},
                                         PathCase{"leading_space", u" a.prt#1", {"a.prt#1"}, 1},
                                         PathCase{"one_item", u"a.prt#1", {"a.prt#1"}, 0},
                                         PathCase{"empty_path", u"", {}, 1}, PathCase{"only_a_space", u" ", {}, 2}),
                         [](const testing::TestParamInfo<PathCase>& param) { return std::string(param.param.name); });

TEST(QORDAKLightUtilCaptureNode, TracesAreWrittenOnlyWithTheSwitch) {
  CaptureInput in;
  in.components = {QORUnicodeString(u"a.prt#1 b.prt#2")};
  // Cleared first, so that a value set in the environment of the test run cannot produce traces in
  // the silent half.
  unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
  testing::internal::CaptureStderr();
  Write(in);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  // The same process has just written with the switch off, so this half passes only if the writer
  // looks at the variable again on a later call.
  setenv("QOR_KOV_ASSY_COMP_LINKS_TRACES", "1", 1);
  testing::internal::CaptureStderr();
  Write(in);
  const std::string traces = testing::internal::GetCapturedStderr();
  // Removed before the comparison, so the switch is off for later tests whatever the outcome.
  unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
  EXPECT_EQ(traces,
            "QORDAKLightUtil::CreateDAKCaptureNewNode ContextType\n"
            "QORDAKLightUtil::CreateDAKCaptureNewNode AssyCompLinks\n"
            "QORDAKLightUtil::CreateDAKCaptureNewNode OccId created with value: a.prt#1\n"
            "QORDAKLightUtil::CreateDAKCaptureNewNode OccId created with value: b.prt#2\n");
}

TEST(QORDAKLightUtilCaptureNode, AShortValueListIsNotReadBeyondAndAMissingParentWritesNothing) {
  CaptureInput in;
  // Just Id and ActVie are given. Places beyond the end count as empty texts, so ContextType is
  // present but empty, and the element is written instead of being refused.
  in.values = {u"2", u"3"};
  const QORTestXmlNode capture = Capture(Write(in));
  EXPECT_EQ(Utf8(*capture.Attribute(u"ActVie")), "3");
  EXPECT_EQ(Utf8(*capture.Attribute(u"ContextType")), "");
  ASSERT_NE(capture.Child(u"DAKLoc"), nullptr);
  EXPECT_EQ(Utf8(*capture.Child(u"DAKLoc")->Attribute(u"Id")), "2");

  // As the parent takes no child, even the full input leaves no trace in the document, and the
  // call still returns S_OK.
  QORLightXmlElementItf nullParent;
  const Written w = Write(CaptureInput{}, &nullParent);
  EXPECT_EQ(w.result, S_OK);
  EXPECT_EQ(w.text, kDeclaration + "<RootCaps/>");
}
}  // namespace
