// The node writer of the light-model XML: generic operations, the Hyperlinks and DAKFake nodes,
// and the value forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "QORDAKLightServices.h"
#include "QORDAKLightUtil.h"
#include "QORTestLocale.h"
#include "QORTestLogCapture.h"
#include "QORTestXml.h"
#include "xml/QORLightXmlParser.h"

namespace {
// Each expected document starts with this text, and the root element follows it directly, with no
// line break between them.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string Utf8(const QORUnicodeString& text) { return text.ConvertToUTF8(); }

// Serializes a tree through GenerateStream and hands it back as UTF-8, so that a test can compare
// a whole document as one string. A failed generation is recorded as a test failure but does not
// stop the caller, which then compares whatever the text holds.
std::string Text(QORLightXmlElementItf& root) {
  QORDAKLightUtil util;
  QORUnicodeString text;
  EXPECT_EQ(util.GenerateStream(root, &text), S_OK);
  return Utf8(text);
}

TEST(QORDAKLightUtil, RootNodeHoldsVersionThenStreamVersion) {
  QORDAKLightUtil util;
  QORLightXmlElementItf root;
  EXPECT_EQ(util.GenerateRootNode(u"51700", u"1", root), S_OK);
  EXPECT_EQ(Text(root), kDeclaration + "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\"/>");
  // An empty version is written as the empty text.
  EXPECT_EQ(util.GenerateRootNode(u"", u"1", root), S_OK);
  // The handle still refers to the first root when the second call is made. One Version and one
  // StreamVersion in the result show that the call starts a new root instead of adding to the old
  // one.
  EXPECT_EQ(Text(root), kDeclaration + "<Kovad_Annotation Version=\"\" StreamVersion=\"1\"/>");
}

TEST(QORDAKLightUtil, NodeWritersNameAddAndFailClearly) {
  QORDAKLightUtil util;
  QORLightXmlElementItf root;
  util.GenerateRootNode(u"1", u"1", root);
  QORLightXmlElement dak;
  // The last argument receives the new child, already attached to its parent, so the same handle
  // can serve as the parent of the next level.
  EXPECT_EQ(util.CreateXMLNodeWithAttribute(root, u"DAK", u"Val", u"0.5", dak), S_OK);
  QORLightXmlElement id;
  EXPECT_EQ(util.CreateXMLNode(dak, u"DAKId", id), S_OK);
  // The value is given unescaped. The ampersand becomes &amp; when the tree is serialized, so
  // callers must not escape it themselves.
  EXPECT_EQ(util.AddXmlNodeAttribute(id, u"Name", u"a&b"), S_OK);
  EXPECT_EQ(util.AddXmlNodeAttribute(id, u"Uuid", u"1"), S_OK);
  // A refused name: nothing is added, and the writer says so.
  QORLightXmlElement bad;
  EXPECT_EQ(util.CreateXMLNode(dak, u"Bad Name", bad), E_FAIL);
  // The child is created and attached before its attribute is tried. The refused attribute name
  // makes the call return E_FAIL, yet the bare Ok element stays in the tree and appears in the
  // document expected below.
  EXPECT_EQ(util.CreateXMLNodeWithAttribute(dak, u"Ok", u"bad name", u"v", bad), E_FAIL);
  EXPECT_EQ(util.AddXmlNodeAttribute(id, u"", u"v"), E_FAIL);
  // A child that already has a parent cannot be added again.
  EXPECT_EQ(util.CreateXMLNode(root, u"DAKId", id), E_FAIL);
  EXPECT_EQ(Text(root), kDeclaration +
                            "<Kovad_Annotation Version=\"1\" StreamVersion=\"1\"><DAK Val=\"0.5\">"
                            "<DAKId Name=\"a&amp;b\" Uuid=\"1\"/><Ok/></DAK></Kovad_Annotation>");
}

TEST(QORDAKLightUtil, GenerateStreamFailsWithoutTouchingTheText) {
  QORTestLogCapture log;
  QORDAKLightUtil util;
  QORLightXmlElement unnamed;
  QORUnicodeString text(u"before");
  // An element without a name cannot form a document. The text keeps its earlier content, so a
  // caller must go by the result and not by whether the text is empty.
  EXPECT_EQ(util.GenerateStream(unnamed, &text), E_UNEXPECTED);
  EXPECT_EQ(text, QORUnicodeString(u"before"));
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  // A null handle, unlike the unnamed element above, refers to no node at all. Both give the same
  // result.
  QORLightXmlElementItf none;
  EXPECT_EQ(util.GenerateStream(none, &text), E_UNEXPECTED);
  // The earlier reports are dropped so that the check below can be met only by the report about
  // the null output pointer.
  log.Clear();
  QORLightXmlElement root(u"R");
  EXPECT_EQ(util.GenerateStream(root, nullptr), E_UNEXPECTED);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  EXPECT_EQ(text, QORUnicodeString(u"before"));
}

TEST(QORDAKLightUtil, GenerateStreamDecodesTheUtf8OfTheTree) {
  QORLightXmlElement root(u"R");
  // U+1F600 lies outside the basic plane: it takes two char16_t units here and four bytes in
  // UTF-8. Decoding byte by byte, or one unit per character, would break the comparison.
  root.SetValue(u"\u00E9\U0001F600");
  QORDAKLightUtil util;
  QORUnicodeString text;
  ASSERT_EQ(util.GenerateStream(root, &text), S_OK);
  EXPECT_EQ(text, QORUnicodeString(kDeclaration) + QORUnicodeString(u"<R>\u00E9\U0001F600</R>"));
}

TEST(QORDAKLightUtil, GenerateUTF8StreamGivesTheBytesOfTheText) {
  QORLightXmlElement root(u"R");
  // A quote would end the attribute value, and an XML reader turns a literal tab in an attribute
  // into a space. Both therefore have to be written as references, &quot; and &#9;, to survive
  // reading.
  root.SetAttributeValue(u"A", u"\"\t");
  root.SetValue(u"\u00E9\U0001F600<");
  QORDAKLightUtil util;
  QORLightXmlOutputStreamBuffer bytes;
  // The buffer starts with content to show that the writer replaces what it finds and does not
  // append to it.
  bytes.Write("left over");
  ASSERT_EQ(util.GenerateUTF8Stream(root, bytes), S_OK);
  // C3 A9 is the UTF-8 form of U+00E9, and F0 9F 98 80 that of U+1F600. Only the markup characters
  // are escaped; other characters stay as plain bytes.
  EXPECT_EQ(std::string(bytes.Bytes()), kDeclaration + "<R A=\"&quot;&#9;\">\xC3\xA9\xF0\x9F\x98\x80&lt;</R>");
  QORUnicodeString text;
  ASSERT_EQ(util.GenerateStream(root, &text), S_OK);
  EXPECT_EQ(Utf8(text), std::string(bytes.Bytes()));

  // A tree that gives no document leaves nothing behind, with a report.
  QORTestLogCapture log;
  QORLightXmlElement unnamed;
  // The buffer still holds the document generated above, so a size of 0 proves that the failure
  // emptied it. GenerateStream differs here: it leaves its text as it was.
  EXPECT_EQ(util.GenerateUTF8Stream(unnamed, bytes), E_UNEXPECTED);
  EXPECT_EQ(bytes.Size(), 0u);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  QORLightXmlElementItf none;
  // The failure before this one emptied the buffer, so a byte is put back to make the next size
  // check mean something.
  bytes.Write("x");
  EXPECT_EQ(util.GenerateUTF8Stream(none, bytes), E_UNEXPECTED);
  EXPECT_EQ(bytes.Size(), 0u);
}

TEST(QORDAKLightUtil, GenerateFileWritesTheDocumentBytes) {
  const std::filesystem::path dir = std::filesystem::path(QOR_TEST_BINARY_DIR) / "light-util-files";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "dump.xml";
  // A file left by an earlier run would satisfy the content check even if nothing were written
  // now.
  std::filesystem::remove(file);
  QORDAKLightUtil util;
  QORLightXmlElement root(u"R");
  root.SetAttributeValue(u"A", u"\t");
  // An empty path is refused with E_FAIL, while a path that cannot be opened, tried further down,
  // still gives S_OK.
  EXPECT_EQ(util.GenerateFile(u"", root), E_FAIL);
  EXPECT_EQ(util.GenerateFile(QORUnicodeString(file.string().c_str()), root), S_OK);
  // Binary mode keeps the bytes as they are on disk, without line end translation.
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), kDeclaration + "<R A=\"&#9;\"/>");
  // A file that cannot be opened is no failure of the caller's generation.
  EXPECT_EQ(util.GenerateFile(QORUnicodeString((dir / "missing" / "x.xml").string().c_str()), root), S_OK);
  // The writer does not create the directories of its path.
  EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// One link type as given, with the attribute name and the Type value that the written element must
// show.
struct HyperlinkCase {
  int type;
  const char* attribute;  // where the address goes
  int stored;             // the Type written
};

class QORDAKLightUtilHyperlinkType : public ::testing::TestWithParam<HyperlinkCase> {};

TEST_P(QORDAKLightUtilHyperlinkType, AddressGoesUnderTheNameOfItsStoredType) {
  const HyperlinkCase& c = GetParam();
  QOROmxList<HyperlinkCompExtLinks> links;
  // The address holds an ampersand, so each case also checks that it is escaped under whichever
  // attribute name it gets.
  links.Append(std::make_unique<HyperlinkCompExtLinks>(HyperlinkCompExtLinks{u"anchor", u"http://x/?a=1&b=2", c.type}));
  QORLightXmlElement parent(u"DAK");
  QORUnicodeString hidden;
  QORDAKLightUtil util;
  ASSERT_EQ(util.CreateNodeHyperlinksNode(parent, links, hidden), S_OK);
  EXPECT_EQ(Text(parent), kDeclaration + "<DAK><Hyperlinks><Hyperlink AnchorText=\"anchor\" " + c.attribute +
                              "=\"http://x/?a=1&amp;b=2\" Type=\"" + std::to_string(c.stored) +
                              "\"/></Hyperlinks></DAK>");
}

// The client bits 8 and 16 become the stored bits 2 and 4, so 24 is written as 6. Bit 2 takes
// precedence over bit 4: with both set, as in 6, the address goes under AddressRelId.
INSTANTIATE_TEST_SUITE_P(Types, QORDAKLightUtilHyperlinkType,
                         ::testing::Values(HyperlinkCase{0, "Address", 0}, HyperlinkCase{2, "AddressRelId", 2},
                                           HyperlinkCase{4, "AddressXmlId", 4}, HyperlinkCase{6, "AddressRelId", 6},
                                           // Client values are mapped before they are tested and written.
                                           HyperlinkCase{8, "AddressRelId", 2}, HyperlinkCase{16, "AddressXmlId", 4},
                                           HyperlinkCase{24, "AddressRelId", 6},
                                           // No known bit: kept under the plain name.
                                           HyperlinkCase{1, "Address", 1}));

TEST(QORDAKLightUtil, HyperlinksNodeLeavesOutEmptyTextsAndReportsNullItems) {
  QORTestLogCapture log;
  QOROmxList<HyperlinkCompExtLinks> links;
  // With both texts empty neither attribute is written, not even with an empty value, but the Type
  // is kept.
  links.Append(std::make_unique<HyperlinkCompExtLinks>(HyperlinkCompExtLinks{u"", u"", 4}));
  // A null item is reported and still takes its place as an empty Hyperlink element. The items
  // after it are written as usual and the call succeeds.
  links.Append(nullptr);
  links.Append(std::make_unique<HyperlinkCompExtLinks>(HyperlinkCompExtLinks{u"t", u"a", 0}));
  QORLightXmlElement parent(u"DAK");
  QORUnicodeString hidden(u"secret \"text\"");
  QORDAKLightUtil util;
  ASSERT_EQ(util.CreateNodeHyperlinksNode(parent, links, hidden), S_OK);
  EXPECT_TRUE(log.Reported("ON POINTER "));
  EXPECT_EQ(Text(parent), kDeclaration +
                              "<DAK><Hyperlinks><Hyperlink Type=\"4\"/><Hyperlink/>"
                              "<Hyperlink AnchorText=\"t\" Address=\"a\" Type=\"0\"/>"
                              "<HiddenText Text=\"secret &quot;text&quot;\"/></Hyperlinks></DAK>");
}

// The Hyperlinks element is created when either a link or a hidden text exists, so an empty list
// alone does not suppress it.
TEST(QORDAKLightUtil, HyperlinksNodeWithOnlyAHiddenText) {
  QOROmxList<HyperlinkCompExtLinks> links;
  QORLightXmlElement parent(u"DAKCap");
  QORUnicodeString hidden(u"h");
  QORDAKLightUtil util;
  ASSERT_EQ(util.CreateNodeHyperlinksNode(parent, links, hidden), S_OK);
  EXPECT_EQ(Text(parent), kDeclaration + "<DAKCap><Hyperlinks><HiddenText Text=\"h\"/></Hyperlinks></DAKCap>");
}

TEST(QORDAKLightUtil, DisplaySwitchNode) {
  QORDAKLightUtil util;
  QORLightXmlElement section(u"RootFakes");
  // The list is read by position: the name, the DAKLoc Id, then the thumbnail Type. The picture
  // text is a separate argument.
  EXPECT_EQ(util.CreateDAKFakeNewNode({u"Hide all", u"1", u"1"}, u"QUJD", section), S_OK);
  // An empty thumbnail still gets its Buf; missing values are the empty text.
  EXPECT_EQ(util.CreateDAKFakeNewNode({u"Show"}, u"", section), S_OK);
  EXPECT_EQ(Text(section), kDeclaration +
                               "<RootFakes><DAKFake><DAKId Name=\"Hide all\"/><DAKLoc Id=\"1\"/>"
                               "<Thumbnail Type=\"1\"><Buf>QUJD</Buf></Thumbnail></DAKFake>"
                               "<DAKFake><DAKId Name=\"Show\"/><DAKLoc Id=\"\"/><Thumbnail Type=\"\"><Buf/></Thumbnail>"
                               "</DAKFake></RootFakes>");
  // A null parent takes no child, and the call still returns S_OK, so its result does not tell
  // whether anything was written.
  QORLightXmlElementItf none;
  EXPECT_EQ(util.CreateDAKFakeNewNode({u"a", u"b", u"c"}, u"", none), S_OK);
}

TEST(QORDAKLightUtil, TracesFollowTheEnvironmentAtEachCall) {
  // The variable may be set in the environment the tests run in, so the test begins by removing
  // it.
  unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
  EXPECT_FALSE(QORDAKLightUtil::CheckLightUtilTraces());
  // An empty value counts as set: the presence of the variable decides, not its content.
  setenv("QOR_KOV_ASSY_COMP_LINKS_TRACES", "", 1);
  EXPECT_TRUE(QORDAKLightUtil::CheckLightUtilTraces());
  unsetenv("QOR_KOV_ASSY_COMP_LINKS_TRACES");
  // The answer changes back after the variable is removed, so it must not be kept from an earlier
  // call.
  EXPECT_FALSE(QORDAKLightUtil::CheckLightUtilTraces());
}

struct DoubleCase {
  double value;
  const char* text;
};

class QORDAKLightDoubleForm : public ::testing::TestWithParam<DoubleCase> {};

// "%g" wherever it reads back exactly (100000, 0.0001, 1.2e+06), else more digits; 0 within 1e-5.
TEST_P(QORDAKLightDoubleForm, IsTheGFormWithTheSnapToZero) {
  // Both entry points must give the same text for a value.
  EXPECT_EQ(Utf8(QORDAKLightServices::QORDoubleToString(GetParam().value)), GetParam().text);
  EXPECT_EQ(Utf8(QORDAKLightUtil::DoubleText(GetParam().value)), GetParam().text);
}

// The limit itself snaps to zero, while 0.0000100001 lies just above it and is kept. For 1234567
// the six digits of "%g" would give 1.23457e+06, which reads back as another number, so all seven
// digits are written; 1200000 survives as 1.2e+06. One third needs sixteen digits.
INSTANTIATE_TEST_SUITE_P(
    Values, QORDAKLightDoubleForm,
    ::testing::Values(DoubleCase{0.00001, "0"}, DoubleCase{-0.00001, "0"}, DoubleCase{-0.0, "0"}, DoubleCase{0.0, "0"},
                      DoubleCase{0.000009, "0"}, DoubleCase{0.0000100001, "1.00001e-05"},
                      DoubleCase{-0.00002, "-2e-05"}, DoubleCase{0.5, "0.5"}, DoubleCase{0.1, "0.1"},
                      DoubleCase{-2.5, "-2.5"}, DoubleCase{1.0 / 3.0, "0.3333333333333333"},
                      DoubleCase{123456.789, "123456.789"}, DoubleCase{1e21, "1e+21"}, DoubleCase{100.0, "100"},
                      DoubleCase{100000.0, "100000"}, DoubleCase{0.0001, "0.0001"}, DoubleCase{1200000.0, "1.2e+06"},
                      DoubleCase{1234567.0, "1234567"}, DoubleCase{std::numeric_limits<double>::quiet_NaN(), "nan"},
                      DoubleCase{std::numeric_limits<double>::infinity(), "inf"},
                      DoubleCase{-std::numeric_limits<double>::infinity(), "-inf"}));

TEST(QORDAKLightUtil, DoubleFormIgnoresTheLocale) {
  // In such a locale the printf family writes 0,5 for one half, so the forms must not depend on
  // the locale that is set.
  QORTestCommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma";
  EXPECT_EQ(Utf8(QORDAKLightServices::QORDoubleToString(0.5)), "0.5");
  EXPECT_EQ(Utf8(QORDAKLightUtil::VectorText(0.25, -1.5, 2)), "0.25 -1.5 2");
}

TEST(QORDAKLightUtil, OtherValueForms) {
  EXPECT_EQ(Utf8(QORDAKLightUtil::IntText(-12)), "-12");
  // The largest 32-bit unsigned value; passed through a signed int it would come out as -1.
  EXPECT_EQ(Utf8(QORDAKLightUtil::UnsignedText(4294967295u)), "4294967295");
  // Each component goes through the form for doubles, so 0.000001 snaps to 0 here.
  EXPECT_EQ(Utf8(QORDAKLightUtil::VectorText(1, 0.000001, -2.5)), "1 0 -2.5");
  EXPECT_EQ(Utf8(QORDAKLightUtil::FlagText(true)), "1");
  EXPECT_EQ(Utf8(QORDAKLightUtil::FlagText(false)), "0");
  // A colour component is not rounded to 0.
  EXPECT_EQ(Utf8(QORDAKLightUtil::ColourText(0.000001f)), "1e-06");
  // Widened to double, 0.2f is about 0.200000003, and the double form would add digits until that
  // value reads back. The colour form has to stop at 0.2.
  EXPECT_EQ(Utf8(QORDAKLightUtil::ColourText(0.2f)), "0.2");
  // A missing value is one blank, which differs from an empty text.
  EXPECT_EQ(Utf8(QORDAKLightUtil::MissingText()), " ");
}

class Thing : public virtual QORBaseUnknown {
 protected:
  ~Thing() override = default;
};

TEST(QORDAKLightUtil, ReferencesArePositionsInTheGatheredCollection) {
  QORVar<Thing> a = QORMake<Thing>(), b = QORMake<Thing>(), outside = QORMake<Thing>();
  QORRawCollPV collection;
  // The collection stores void pointers, and with a virtual base the address of the base can
  // differ from that of the object. The cast must come before the address becomes a void pointer,
  // or a lookup could compare two addresses of one object.
  collection.Append(static_cast<QORBaseUnknown*>(a.get()));
  // The null entries push b to index 11, so its position, counted from 1, is 12 and has two
  // digits.
  for (int i = 0; i < 10; ++i) collection.Append(nullptr);
  collection.Append(static_cast<QORBaseUnknown*>(b.get()));
  EXPECT_EQ(QORDAKLightUtil::PositionOf(collection, a), 1);
  EXPECT_EQ(QORDAKLightUtil::PositionOf(collection, b), 12);
  EXPECT_EQ(QORDAKLightUtil::PositionOf(collection, outside), 0);
  // The collection holds null entries, yet a null reference gets 0, the same answer as an object
  // that is not there.
  EXPECT_EQ(QORDAKLightUtil::PositionOf(collection, nullptr), 0);

  struct ListCase {
    QORRawCollint positions;
    // Decides whether a position of 0 is written or dropped.
    bool keepMissing;
    const char* text;
  };
  // Each number is followed by a blank, including the last. Of 2, 0 and 12 the zero is dropped,
  // which gives "2 12 "; with keepMissing set, 0 and 3 give "0 3 ".
  for (const ListCase& lc : {ListCase{{0, 0}, false, ""}, ListCase{{}, false, ""}, ListCase{{2, 12}, false, "2 12 "},
                             ListCase{{2, 0, 12}, false, "2 12 "}, ListCase{{0, 3}, true, "0 3 "}})
    EXPECT_EQ(Utf8(QORDAKLightUtil::PositionListText(lc.positions, lc.keepMissing)), lc.text);
}
}  // namespace
