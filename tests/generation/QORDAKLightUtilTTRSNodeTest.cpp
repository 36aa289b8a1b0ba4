// The TTRS element of one TTRS, written from its values, geometry paths and assembly links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QORDAKLightUtil.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"

namespace {
// Checks the TTRS element that CreateTTRSNewNode adds under a parent: identity first, then
// geometry paths, referenced geometries and links to assembly components. Write makes the call,
// prints and re-parses the parent and counts the log reports made on the way. The table of cases
// compares result, text and report count; separate tests cover a short value list, a null parent
// and the traces switched on by an environment variable.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
// The three values are name, id and uuid; Type and Status of DAKLoc are written empty. The TTRS
// tag is left open, as the body of the case and the end tag follow.
const std::string kHead = "<TTRS><DAKId Name=\"TTRS.1\" Uuid=\"uuid-4\"/><DAKLoc Type=\"\" Id=\"4\" Status=\"\"/>";

struct TTRSInput {
  QORListValQORUnicodeString values{u"TTRS.1", u"4", u"uuid-4"};
  QORListValQORUnicodeString geometryPaths;
  // The component, local and external paths belong together by index: entry i of each makes link
  // i, so the three lists must have the same size.
  QORListValQORUnicodeString componentPaths;
  QORListValQORUnicodeString localPaths;
  QORListValQORUnicodeString externalPaths;
  QORUnicodeString referenced;
};

struct Written {
  HRESULT result;
  std::string text;
  size_t reports;
};

Written Write(TTRSInput in) {
  // Created first, so that reports from the writer are counted.
  QORTestLogCapture log;
  QORLightXmlElement parent(u"RootTTRSs");
  QORDAKLightUtil util;
  const HRESULT result = util.CreateTTRSNewNode(in.values, in.geometryPaths, in.componentPaths, in.localPaths,
                                                in.externalPaths, in.referenced, parent);
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(parent, &text), S_OK);
  QORTestXmlNode root;
  std::string error;
  EXPECT_TRUE(QORTestParseXml(text.ConvertToUTF8(), &root, &error)) << error;
  return {result, text.ConvertToUTF8(), log.Reports().size()};
}

struct TTRSCase {
  const char* name;
  TTRSInput input;
  HRESULT result;
  std::string body;  // after the identity children, before </TTRS>
  size_t reports;
};

// GoogleTest finds this by argument lookup and prints the case name in messages; without it the
// raw bytes of the struct would be shown.
void PrintTo(const TTRSCase& c, std::ostream* out) { *out << c.name; }

class QORDAKLightUtilTTRSNode : public testing::TestWithParam<TTRSCase> {};

TEST_P(QORDAKLightUtilTTRSNode, WritesItsChildrenInOrder) {
  const TTRSCase& c = GetParam();
  const Written w = Write(c.input);
  EXPECT_EQ(w.result, c.result);
  EXPECT_EQ(w.text, kDeclaration + "<RootTTRSs>" + kHead + c.body + "</TTRS></RootTTRSs>");
  EXPECT_EQ(w.reports, c.reports);
}

// One GeoP per path, in list order, but a single ReferencedCGs for the whole referenced text.
TTRSInput Paths() {
  TTRSInput in;
  in.geometryPaths = {u"1 12 7 ", u"1 12 9 "};
  in.referenced = QORUnicodeString(u"2 5 ");
  return in;
}
TTRSInput Links(QORListValQORUnicodeString components, QORListValQORUnicodeString local,
                QORListValQORUnicodeString external) {
  TTRSInput in;
  in.componentPaths = std::move(components);
  in.localPaths = std::move(local);
  in.externalPaths = std::move(external);
  return in;
}
// The component path is cut at its blanks: "Assy#12 Assy#31" gives two OccId entries. The local
// and external paths keep their blanks and are written whole.
const std::string kLink1 =
    "<GeomLink><LocalGeomPath>12 5 </LocalGeomPath><CompXmlId><OccId>Assy#12</OccId><OccId>Assy#31</OccId>"
    "</CompXmlId><ExtGeomPath>3 9 </ExtGeomPath></GeomLink>";

// Problems within one link cost a report but leave S_OK. In ALinkWithAnEmptyTextIsLeftOut the
// first link has no component and the third no external path, so the middle one is written and two
// reports are made. Lists of unequal sizes give E_UNEXPECTED and no link, yet the identity is
// already in the tree.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORDAKLightUtilTTRSNode,
    testing::Values(
        TTRSCase{"NothingButTheIdentity", TTRSInput{}, S_OK, "", 0},
        TTRSCase{"GeometryPathsThenReferencedGeometries", Paths(), S_OK,
                 "<GeoP>1 12 7 </GeoP><GeoP>1 12 9 </GeoP><ReferencedCGs>2 5 </ReferencedCGs>", 0},
        TTRSCase{"OneLink", Links({u"Assy#12 Assy#31"}, {u"12 5 "}, {u"3 9 "}), S_OK, kLink1, 0},
        // Two local paths of one RGE: two links with the same occurrences.
        TTRSCase{"TwoLinksOfOneComponent",
                 Links({u"Assy#12 Assy#31", u"Assy#12 Assy#31"}, {u"12 5 ", u"12 6 "}, {u"3 9 ", u"3 8 "}), S_OK,
                 kLink1 + "<GeomLink><LocalGeomPath>12 6 </LocalGeomPath><CompXmlId><OccId>Assy#12</OccId>"
                          "<OccId>Assy#31</OccId></CompXmlId><ExtGeomPath>3 8 </ExtGeomPath></GeomLink>",
                 0},
        TTRSCase{"ARootOccurrenceHasOneEntry", Links({u"Assy#100"}, {u"4 "}, {u"5 "}), S_OK,
                 "<GeomLink><LocalGeomPath>4 </LocalGeomPath><CompXmlId><OccId>Assy#100</OccId></CompXmlId>"
                 "<ExtGeomPath>5 </ExtGeomPath></GeomLink>",
                 0},
        // A component path ending with a blank: its entries but no external path.
        TTRSCase{"ATrailingBlankLeavesTheExternalPathOut", Links({u"Assy#12 Assy#31 "}, {u"12 5 "}, {u"3 9 "}), S_OK,
                 "<GeomLink><LocalGeomPath>12 5 </LocalGeomPath><CompXmlId><OccId>Assy#12</OccId>"
                 "<OccId>Assy#31</OccId></CompXmlId></GeomLink>",
                 1},
        // Two blanks in a row: the empty entry between them is left out.
        TTRSCase{"AnEmptyEntryIsLeftOut", Links({u"Assy#12  Assy#31"}, {u"12 5 "}, {u"3 9 "}), S_OK, kLink1, 1},
        TTRSCase{"ALinkWithAnEmptyTextIsLeftOut",
                 Links({u"", u"Assy#12 Assy#31", u"Assy#7"}, {u"1 ", u"12 5 ", u"2 "}, {u"1 ", u"3 9 ", u""}), S_OK,
                 kLink1, 2},
        TTRSCase{"ListsOfUnequalSizesWriteNoLink", Links({u"Assy#12 Assy#31"}, {u"12 5 ", u"12 6 "}, {u"3 9 "}),
                 E_UNEXPECTED, "", 1},
        TTRSCase{"ComponentListOfAnotherSizeWritesNoLink", Links({}, {u"12 5 "}, {u"3 9 "}), E_UNEXPECTED, "", 1}),
    [](const testing::TestParamInfo<TTRSCase>& c) { return std::string(c.param.name); });

// Two of three values: here, unlike with unequal link lists, not even the identity is written,
// although there are geometry paths.
TEST(QORDAKLightUtilTTRSNodeFailures, AShortValueListWritesNothing) {
  TTRSInput in = Paths();
  in.values = QORListValQORUnicodeString{u"TTRS.1", u"4"};
  const Written w = Write(in);
  EXPECT_EQ(w.result, E_UNEXPECTED);
  EXPECT_EQ(w.text, kDeclaration + "<RootTTRSs/>");
  EXPECT_EQ(w.reports, 1u);
}

TEST(QORDAKLightUtilTTRSNodeFailures, ANullParentGetsNothingAndTheResultIsZero) {
  TTRSInput in = Paths();
  QORLightXmlElementItf none;
  // Called directly, since Write supplies a parent of its own.
  EXPECT_EQ(QORDAKLightUtil().CreateTTRSNewNode(in.values, in.geometryPaths, in.componentPaths, in.localPaths,
                                                in.externalPaths, in.referenced, none),
            S_OK);
  EXPECT_EQ(none.GetChildCount(), 0);
}

// The variable is changed between two writes in one process and the second one traces, so its
// state mustn't be remembered from the first call.
TEST(QORDAKLightUtilTTRSNodeTraces, TheLinksAndEachOccurrenceAreTracedWhileTheVariableIsSet) {
  const TTRSInput in = Links({u"Assy#12 Assy#31"}, {u"12 5 "}, {u"3 9 "});
  // Clears a setting inherited from the environment of the test run.
  unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
  testing::internal::CaptureStderr();
  Write(in);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Set to an empty text: being set is what counts, not the value.
  setenv("QOR_KOV_ASSY_COMP_LINKS_TRACES", "", 1);
  // GoogleTest allows one stderr capture at a time, so the earlier one had to be fetched first.
  testing::internal::CaptureStderr();
  Write(in);
  const std::string traces = testing::internal::GetCapturedStderr();
  // Unset again so that later tests in this process don't trace.
  unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
  EXPECT_EQ(traces,
            "QORDAKLightUtil::CreateTTRSNewNode AssyCompLinks\n"
            "QORDAKLightUtil::CreateTTRSNewNode OccId created with value: Assy#12\n"
            "QORDAKLightUtil::CreateTTRSNewNode OccId created with value: Assy#31\n");
}
}  // namespace
