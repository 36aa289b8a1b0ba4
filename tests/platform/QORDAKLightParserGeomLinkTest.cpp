// The assembly links of a stored TTRS: their geometry ids are the export's, written unsigned.
#include <gtest/gtest.h>

#include <string>

#include "QORTestLogCapture.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "lightparser/QORDAKLightParserUtil.h"

namespace {
// One row of the table: localPath is pasted unchanged between the LocalGeomPath tags, and loads
// selects which half of the test body judges the outcome.
struct LinkCase {
  const char* name;
  const char* localPath;
  bool loads;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a dump
// of its bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

class QORDAKLightParserGeomLink : public testing::TestWithParam<LinkCase> {};

TEST_P(QORDAKLightParserGeomLink, IdsOfTheExportAreRead) {
  QORTestLogCapture log;
  // ExtGeomPath holds 2147483648 in every row, one more than a signed 32-bit integer can hold, so
  // a row that loads also shows that this second path is not read as signed.
  const std::string document =
      std::string(
          "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"><RootTTRSs Size=\"1\"><TTRS>"
          "<DAKId Name=\"T\" Uuid=\" \"/><DAKLoc Type=\"\" Id=\"1\" Status=\"\"/><GeoP>1 12 7 </GeoP>"
          "<GeomLink><LocalGeomPath>") +
      GetParam().localPath +
      "</LocalGeomPath><CompXmlId><OccId>Assy#31</OccId></CompXmlId><ExtGeomPath>2147483648 </ExtGeomPath>"
      "</GeomLink></TTRS></RootTTRSs></Kovad_Annotation>";
  QORUnicodeString text(std::string_view{document});
  QORIDAKLightSet* raw = nullptr;
  const HRESULT result = QORDAKLightParserUtil().GenerateLightModelFromBase(text, nullptr, raw, 0, nullptr, 0, 0);
  // The reference is adopted before the branch, so both outcomes release whatever the parser
  // handed out.
  QORIDAKLightSet_var set = QORIDAKLightSet_var::Adopt(raw);
  if (!GetParam().loads) {
    EXPECT_TRUE(FAILED(result));
    EXPECT_FALSE(set);
    EXPECT_FALSE(log.Reports().empty());
    return;
  }
  ASSERT_EQ(result, S_OK);
  ASSERT_TRUE(set);
  const QORLightRawList* ttrs = nullptr;
  ASSERT_EQ(set->GetTTRSList(&ttrs), S_OK);
  ASSERT_NE(ttrs, nullptr);
  EXPECT_EQ(ttrs->Count(), 1);
}

// The edge lies at 32 bits: 4294967295 is the largest value that fits and loads, 4294967296 is one
// more and fails. A written -1 still loads, and so does an empty path.
INSTANTIATE_TEST_SUITE_P(Cases, QORDAKLightParserGeomLink,
                         testing::Values(LinkCase{"LargestUnsigned", "4294967295 3 ", true},
                                         LinkCase{"Signed", "-1 3 ", true}, LinkCase{"Empty", "", true},
                                         LinkCase{"BeyondEveryId", "4294967296 ", false},
                                         LinkCase{"NoNumber", "x ", false}),
                         [](const testing::TestParamInfo<LinkCase>& c) { return std::string(c.param.name); });
}  // namespace
