// The DOM wrapper of the legacy light-model document: parsing from octets and text, the root's
// choice, unique elements, value records read and written, serialisation, hexadecimal octets.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <xercesc/dom/DOM.hpp>

#include "QORDAKParser.h"
#include "QORTestLogCapture.h"

namespace {

// Runs the DOM wrapper in both directions: octets or text become a tree, its records become typed
// values, and values stored in a new document come back the same after writing and reading. The
// helpers make table rows easy to state: octets keep embedded zeros, a missing element is an empty
// tag, and a typed value becomes a letter with its text, as in "I42". Loading replaces the
// parser's document, so the table tests take a new parser for each case. Log captures held around
// bad input collect the reports, which some tests also check.
_SEQUENCE_octet Octets(const std::string& text) {
  _SEQUENCE_octet octets;
  octets.bytes.assign(text.begin(), text.end());
  return octets;
}

// A null element gives an empty text, so a case can state "no root" as "".
std::string Tag(const DOM_Element& element) {
  return element ? QORUnicodeString(element->getTagName()).ConvertToUTF8() : std::string();
}

// A value read back as text: its kind letter and its value.
std::string Describe(const QORCORBAAny& value) {
  long integer = 0;
  double number = 0.0;
  bool flag = false;
  QORUnicodeString text;
  // Get succeeds only for the type it is asked for, which makes the kind letter part of the
  // comparison: the integer 1 is "I1" and the boolean true is "B1".
  if (value.Get(integer)) return "I" + std::to_string(integer);
  if (value.Get(number)) return "D" + QORUnicodeString::FromNum(number).ConvertToUTF8();
  if (value.Get(flag)) return flag ? "B1" : "B0";
  if (value.Get(text)) return "S" + text.ConvertToUTF8();
  // Reached when none of the four types answers.
  return "?";
}

// Keeps order and number, so comparing two lists also catches a missing or an extra value.
std::vector<std::string> Describe(const _SEQUENCE_CORBAAny& values) {
  std::vector<std::string> texts;
  for (const QORCORBAAny& value : values) texts.push_back(Describe(value));
  return texts;
}

// Elements nested `depth` deep.
std::string Nested(int depth) {
  // Nested(2) gives "<d><d></d></d>": the number of open elements at the deepest point equals the
  // argument.
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<d>";
  for (int i = 0; i < depth; ++i) text += "</d>";
  return text;
}

// Conversion is tolerant and IsHexaText is strict: the same table shows texts that convert and yet
// are refused as hexadecimal.
TEST(QORDAKParserHexa, OctetsFromHexadecimalText) {
  struct Case {
    const char* text;
    std::vector<std::uint8_t> octets;
  };
  // A character that is no uppercase digit counts as 0 and keeps its place: "G1" is 0 and 1,
  // giving 0x01, and "3C3f" ends in 3 and 0, giving 0x30. Octets are made from pairs, so "ABC"
  // yields one.
  const Case cases[] = {
      {"", {}},
      {"00FF10", {0x00, 0xFF, 0x10}},
      {"3C3f", {0x3C, 0x30}},  // a lowercase digit reads as 0
      {"ABC", {0xAB}},         // a trailing odd character is ignored
      {"G1", {0x01}},
      {"0123456789ABCDEF", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
  };
  const QORTestLogCapture log;
  for (const Case& c : cases) {
    EXPECT_EQ(QORDAKParser::HexaToSequenceOctet(c.text).bytes, c.octets) << c.text;
    unsigned char* bytes = nullptr;
    ASSERT_EQ(QORDAKParser::HexaToChar(c.text, &bytes), S_OK) << c.text;
    // Zero-filled past the octets.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + c.octets.size()), c.octets) << c.text;
    // One zero octet follows the result. For the empty text this is the only octet, so even then
    // there is a buffer to read and to free.
    EXPECT_EQ(bytes[c.octets.size()], 0) << c.text;
    // HexaToChar allocates the buffer and the caller releases it with free, not with delete.
    std::free(bytes);
    const std::size_t length = std::strlen(c.text);
    // The expected answer is worked out independently: strspn counts the leading uppercase digits,
    // and the text qualifies when that covers its whole, even length. The empty text qualifies;
    // "ABC" fails on length and "3C3f" on its last letter.
    EXPECT_EQ(QORDAKParser::IsHexaText(c.text), length % 2 == 0 && std::strspn(c.text, "0123456789ABCDEF") == length)
        << c.text;
  }
  // A null text is an empty sequence here, while HexaToChar below answers it with a failure.
  EXPECT_TRUE(QORDAKParser::HexaToSequenceOctet(nullptr).empty());
  unsigned char* bytes = nullptr;
  EXPECT_EQ(QORDAKParser::HexaToChar(nullptr, &bytes), E_FAIL);
  EXPECT_EQ(QORDAKParser::HexaToChar("00", nullptr), E_FAIL);
}

TEST(QORDAKParserHexa, OctetsToHexadecimalTextAndBack) {
  _SEQUENCE_octet octets;
  // Every octet value once, so each digit occurs in both the high and the low place.
  for (int i = 0; i < 256; ++i) octets.bytes.push_back(static_cast<std::uint8_t>(i));
  char* text = QORDAKParser::SequenceOctetToHexa(octets);
  ASSERT_NE(text, nullptr);
  // Two digits for each of the 256 octets.
  EXPECT_EQ(std::strlen(text), 512u);
  EXPECT_EQ(std::string(text, 6), "000102");
  // Offset 506 leaves the last six digits, which are octets 253 to 255.
  EXPECT_EQ(std::string(text + 506), "FDFEFF");
  EXPECT_EQ(QORDAKParser::HexaToSequenceOctet(text), octets);
  QORUnicodeString wide;
  EXPECT_EQ(QORDAKParser::SequenceToUnicode(octets, wide), S_OK);
  EXPECT_EQ(wide.ConvertToUTF8(), text);
  _SEQUENCE_octet back;
  EXPECT_EQ(QORDAKParser::UnicodeToSequence(wide, back), S_OK);
  EXPECT_EQ(back, octets);
  EXPECT_EQ(QORDAKParser::DOM2SEQUENCEoctet(QORDAKParser::SEQUENCEoctet2DOM(octets)), octets);
  // Freed only here because the comparison with the wide text above still reads it.
  std::free(text);
  // A wide character that narrows to a digit is no digit.
  const QORTestLogCapture log;
  // U+0141 has 0x41, the code of "A", as its low byte. Cutting it to a byte would give 0xAA; read
  // as no digit it counts as 0, and the real "A" after it gives 0x0A.
  EXPECT_EQ(QORDAKParser::DOM2SEQUENCEoctet(QORUnicodeString(u"\u0141A")).bytes, std::vector<std::uint8_t>{0x0A});
}

TEST(QORDAKParserLoad, DocumentsAndTheirRoot) {
  struct Case {
    const char* label;
    std::string text;
    HRESULT result;
    const char* root;  // "" none
  };
  // The result and the root are stated separately because they can disagree: a comment before the
  // root makes the load fail although the root R is there. Texts with a zero inside are built with
  // an explicit length, 12 for "<R/>", the zero and "<broken", since a plain literal would end at
  // the zero. Documents with a DOCTYPE are refused, whether their entities are internal or
  // external.
  const Case cases[] = {
      {"plain", "<Legacy Ver=\"51000\"><AnnotationSet/></Legacy>", S_OK, "Legacy"},
      {"declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><R/>", S_OK, "R"},
      {"processing instruction first", "<?pi x?><R/>", S_OK, "R"},
      {"comment first", "<!-- c --><R/>", E_FAIL, "R"},
      {"ends at the first zero", std::string("<R/>\0<broken", 12), S_OK, "R"},
      {"empty", "", E_FAIL, ""},
      {"zero first", std::string("\0<R/>", 5), E_FAIL, ""},
      {"truncated", "<R><A T=\"I\" V=\"1\"/>", E_FAIL, ""},
      {"not XML", "hello", E_FAIL, ""},
      {"two roots", "<R/><S/>", E_FAIL, ""},
      {"internal entity", "<!DOCTYPE R [<!ENTITY e \"x\">]><R>&e;</R>", E_FAIL, ""},
      {"entity expansion", "<!DOCTYPE R [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><R>&b;</R>", E_FAIL, ""},
      {"external entity", "<!DOCTYPE R [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><R>&e;</R>", E_FAIL, ""},
      {"external DTD", "<!DOCTYPE R SYSTEM \"http://localhost:1/x.dtd\"><R/>", E_FAIL, ""},
      {"too deep", Nested(QORDAKParser::kMaxDepth + 5), E_FAIL, ""},
      {"deep enough", Nested(QORDAKParser::kMaxDepth - 1), S_OK, "d"},
  };
  for (const Case& c : cases) {
    const QORTestLogCapture log;
    QORDAKParser parser;
    EXPECT_EQ(parser.LoadStream(Octets(c.text)), c.result) << c.label;
    EXPECT_EQ(Tag(parser.GetRoot()), c.root) << c.label;
    // A load that gives no root leaves no document either.
    EXPECT_EQ(parser.GetDocument() != nullptr, *c.root != '\0') << c.label;

    // The same case through the text entry, with a parser of its own so that nothing from the
    // first load can show.
    QORDAKParser fromText;
    // Text ends at the first zero, so the case is cut there. Without a zero, find gives npos and
    // substr keeps the whole text.
    std::string text = c.text.substr(0, c.text.find('\0'));
    EXPECT_EQ(fromText.LoadFile(QORUnicodeString(std::string_view(text))), text.empty() ? E_FAIL : c.result) << c.label;
  }
}

TEST(QORDAKParserLoad, ALoadReplacesTheDocument) {
  QORDAKParser parser;
  ASSERT_EQ(parser.LoadStream(Octets("<First/>")), S_OK);
  ASSERT_EQ(parser.LoadStream(Octets("<Second/>")), S_OK);
  EXPECT_EQ(Tag(parser.GetRoot()), "Second");
  const QORTestLogCapture log;
  // The element is never closed, so the load fails, and "Second" is gone as well: a failed load
  // does not fall back on the previous document.
  EXPECT_EQ(parser.LoadStream(Octets("<Third>")), E_FAIL);
  EXPECT_FALSE(parser.GetDocument());
  EXPECT_FALSE(parser.GetRoot());
  // Without document the wrapper answers E_FAIL, never a stale answer.
  DOM_Node node;
  // E_FAIL sets this apart from S_FALSE, the answer when a document is loaded but lacks the name.
  EXPECT_EQ(parser.GetUniqueNodeByName(DOMString(u"Second"), node), E_FAIL);
  EXPECT_EQ(parser.Dump(), E_FAIL);
  QORUnicodeString text;
  EXPECT_EQ(parser.GenerateXMLData(&text), E_FAIL);
}

TEST(QORDAKParserLoad, NodesOutliveTheWrapper) {
  // Declared outside the block below so that it is still held after the parser is destroyed; the
  // node has to keep its document alive by itself.
  DOM_Node kept;
  {
    QORDAKParser parser;
    ASSERT_EQ(parser.LoadStream(Octets("<R><Set><A T=\"S\" V=\"kept\"/></Set></R>")), S_OK);
    ASSERT_EQ(parser.GetUniqueNodeByName(DOMString(u"Set"), kept), S_OK);
  }
  QORListValQORUnicodeString names;
  _SEQUENCE_CORBAAny values;
  EXPECT_EQ(QORDAKParser::ExtractAttributes(kept, names, values), S_OK);
  EXPECT_EQ(Describe(values), std::vector<std::string>{"Skept"});
}

TEST(QORDAKParserLoad, UniqueNodeByName) {
  QORDAKParser parser;
  // "Two" stands at two levels, directly below the root and inside "Deep". Both count, since
  // uniqueness is judged over the whole tree and not among siblings.
  ASSERT_EQ(parser.LoadStream(Octets("<R><One/><Two/><Deep><Two/></Deep></R>")), S_OK);
  DOM_Node node;
  // S_FALSE passes a SUCCEEDED test, so a caller has to compare with S_OK or look at the node
  // before using it.
  EXPECT_EQ(parser.GetUniqueNodeByName(DOMString(u"Absent"), node), S_FALSE);
  EXPECT_FALSE(node);
  // An ambiguous name is a failure and gives no node, rather than the first match.
  EXPECT_EQ(parser.GetUniqueNodeByName(DOMString(u"Two"), node), E_FAIL);
  EXPECT_FALSE(node);
  EXPECT_EQ(parser.GetUniqueNodeByName(DOMString(u"One"), node), S_OK);
  EXPECT_EQ(Tag(QORDAKParser::NodeToElement(node)), "One");
  EXPECT_FALSE(QORDAKParser::NodeToElement(nullptr));
}

TEST(QORDAKParserRecords, ValuesReadByTheirTypeLetter) {
  struct Case {
    const char* label;
    const char* record;
    HRESULT result;
    std::vector<std::string> values;
  };
  // A record with an empty V still gives a value, 0, false or an empty text, whereas one without V
  // gives none. A bad letter stops the reading: the values before it are kept and the ones after
  // it are lost. A bad number does not: "abc" becomes 0 and the record after it is read. "25#ISO"
  // gives 25, its leading digits, while 99999999999, too big for 32 bits, gives 0.
  const Case cases[] = {
      {"every type",
       R"(<A T="I" V="-12"/><A T="D" V="2.5"/><A T="B" V="T"/><A T="B" V="F"/><A T="S" V="name é"/>)",
       S_OK,
       {"I-12", "D2.5", "B1", "B0", "Sname é"}},
      {"empty values",
       R"(<A T="I" V=""/><A T="D" V=""/><A T="B" V=""/><A T="S" V=""/>)",
       S_OK,
       {"I0", "D0", "B0", "S"}},
      {"comma decimal point and exponent", R"(<A T="D" V="1,5"/><A T="D" V="-3e-2"/>)", S_OK, {"D1.5", "D-0.03"}},
      {"number then other text", R"(<A T="I" V="25#ISO"/>)", S_OK, {"I25"}},
      {"boolean other than T", R"(<A T="B" V="true"/>)", S_OK, {"B0"}},
      {"no V gives no value", R"(<A T="I" V="1"/><A T="I"/><A T="I" V="3"/>)", S_OK, {"I1", "I3"}},
      {"other children ignored", R"(<B T="I" V="9"/>text<A T="I" V="1"/><!-- c -->)", S_OK, {"I1"}},
      {"no record", "", S_OK, {}},
      {"unknown letter ends the record", R"(<A T="I" V="1"/><A T="X" V="2"/><A T="I" V="3"/>)", E_FAIL, {"I1"}},
      {"missing letter", R"(<A T="I" V="1"/><A V="2"/>)", E_FAIL, {"I1"}},
      // "%d" and "%le" read a text that does not start with a number as 0: one value all the same.
      {"not a number", R"(<A T="I" V="1"/><A T="I" V="abc"/><A T="I" V="3"/>)", S_OK, {"I1", "I0", "I3"}},
      {"integer too big", R"(<A T="I" V="99999999999"/>)", S_OK, {"I0"}},
      {"not a double", R"(<A T="D" V="x1"/>)", S_OK, {"D0"}},
  };
  for (const Case& c : cases) {
    const QORTestLogCapture log;
    QORDAKParser parser;
    ASSERT_EQ(parser.LoadStream(Octets(std::string("<R>") + c.record + "</R>")), S_OK) << c.label;
    QORListValQORUnicodeString names;
    _SEQUENCE_CORBAAny values;
    values.Append(QORCORBAAny(7));  // what was there stays in front
    EXPECT_EQ(QORDAKParser::ExtractAttributes(parser.GetRoot(), names, values), c.result) << c.label;
    // The 7 put in beforehand must come first, which shows that extraction appends and does not
    // clear the caller's sequence, even when it fails.
    std::vector<std::string> expected{"I7"};
    expected.insert(expected.end(), c.values.begin(), c.values.end());
    EXPECT_EQ(Describe(values), expected) << c.label;
    // Reading does not fill the list of names, so values have to be told apart by their position.
    EXPECT_TRUE(names.IsEmpty());
    // A departure: a value of an unknown type is reported as well as answered with the failure, so
    // that the values it cuts off do not go unnoticed.
    EXPECT_EQ(!log.Reports().empty(), FAILED(c.result)) << c.label;
  }
  QORListValQORUnicodeString names;
  _SEQUENCE_CORBAAny values;
  const QORTestLogCapture log;
  EXPECT_EQ(QORDAKParser::ExtractAttributes(nullptr, names, values), E_FAIL);
}

TEST(QORDAKParserRecords, StoredRecordsReadBack) {
  QORDAKParser parser;
  EXPECT_EQ(parser.Init(QORUnicodeString(), QORUnicodeString(u"1")), E_FAIL);
  // A space is not allowed in an XML name, so no root can be made. The same parser is initialised
  // properly right after, so a refused Init does not spoil it.
  EXPECT_EQ(parser.Init(QORUnicodeString(u"bad name"), QORUnicodeString(u"1")), E_FAIL);
  ASSERT_EQ(parser.Init(QORUnicodeString(u"Legacy"), QORUnicodeString(u"51200")), S_OK);
  DOM_Node root = parser.GetRoot();
  QORListValQORUnicodeString names{QORUnicodeString(u"a"), QORUnicodeString(u"b"), QORUnicodeString(u"c"),
                                   QORUnicodeString(u"d"), QORUnicodeString(u"e"), QORUnicodeString(u"f")};
  _SEQUENCE_CORBAAny values;
  values.Append(QORCORBAAny(42));
  values.Append(QORCORBAAny(0.1));
  values.Append(QORCORBAAny(true));
  values.Append(QORCORBAAny("narrow"));
  values.Append(QORCORBAAny(QORUnicodeString(u"")));  // an empty text stores nothing
  // Characters that XML reserves and one outside ASCII: they come back intact only if writing
  // escapes and encodes them.
  values.Append(QORCORBAAny(QORUnicodeString(u"wide <&\"> \u00e9")));
  EXPECT_EQ(parser.StoreAttributes(root, names, values), S_OK);
  // A value without a type has no letter to be stored under.
  EXPECT_EQ(parser.StoreAttribute(root, QORUnicodeString(), QORCORBAAny()), E_FAIL);
  EXPECT_EQ(parser.StoreAttribute(nullptr, QORUnicodeString(), QORCORBAAny(1)), E_FAIL);
  {
    const QORTestLogCapture log;
    _SEQUENCE_CORBAAny fewer;
    fewer.Append(QORCORBAAny(1));
    // Six names against one value. The call is refused before anything is stored: the 1 does not
    // appear among the values read back below.
    EXPECT_EQ(parser.StoreAttributes(root, names, fewer), E_FAIL);
    EXPECT_FALSE(log.Reports().empty());
  }

  // Through octets and through text, the same values come back.
  _SEQUENCE_octet octets;
  ASSERT_EQ(parser.GenerateStream(&octets), S_OK);
  QORUnicodeString text;
  ASSERT_EQ(parser.GenerateXMLData(&text), S_OK);
  // Five values for the six stored, as the empty text left no record. Positions after it therefore
  // shift, and the narrow text comes back the same way as a wide one.
  const std::vector<std::string> expected{"I42", "D0.1", "B1", "Snarrow", "Swide <&\"> \u00e9"};
  // Form 0 reads the octets and form 1 the text, both against the same expectation.
  for (int form = 0; form < 2; ++form) {
    QORDAKParser reader;
    ASSERT_EQ(form == 0 ? reader.LoadStream(octets) : reader.LoadFile(text), S_OK) << form;
    EXPECT_EQ(Tag(reader.GetRoot()), "Legacy");
    EXPECT_EQ(QORUnicodeString(reader.GetRoot()->getAttribute(u"Ver")).ConvertToUTF8(), "51200");
    QORListValQORUnicodeString unused;
    _SEQUENCE_CORBAAny read;
    EXPECT_EQ(QORDAKParser::ExtractAttributes(reader.GetRoot(), unused, read), S_OK);
    EXPECT_EQ(Describe(read), expected) << form;
  }
  EXPECT_EQ(parser.GenerateStream(nullptr), E_FAIL);
  EXPECT_EQ(parser.GenerateXMLData(nullptr), E_FAIL);
}

TEST(QORDAKParserRecords, ValueTexts) {
  EXPECT_EQ(QORDAKParser::Bool2DOM(true).ConvertToUTF8(), "T");
  EXPECT_EQ(QORDAKParser::Bool2DOM(false).ConvertToUTF8(), "F");
  EXPECT_EQ(QORDAKParser::Int2DOM(-7).ConvertToUTF8(), "-7");
  EXPECT_EQ(QORDAKParser::Double2DOM(0.1).ConvertToUTF8(), "0.1");
  // One third needs more than the six digits "%g" writes by default: 0.333333 would read back as
  // another number, so exact equality shows that enough digits are written.
  EXPECT_EQ(QORDAKParser::DOM2Double(QORDAKParser::Double2DOM(1.0 / 3.0)), 1.0 / 3.0);
  // "%g" where it is exact; NaN and infinities as "%g" writes them, read back.
  EXPECT_EQ(QORDAKParser::Double2DOM(100000.0).ConvertToUTF8(), "100000");
  EXPECT_EQ(QORDAKParser::Double2DOM(std::numeric_limits<double>::quiet_NaN()).ConvertToUTF8(), "nan");
  // NaN is unequal to itself, so EXPECT_EQ could not check it as it does the infinities below.
  EXPECT_TRUE(std::isnan(QORDAKParser::DOM2Double(DOMString(u"nan"))));
  for (double infinite : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()})
    EXPECT_EQ(QORDAKParser::DOM2Double(QORDAKParser::Double2DOM(infinite)), infinite);
  EXPECT_TRUE(QORDAKParser::DOM2Bool(DOMString(u"T")));
  // Only the capital letter is true, so "t" reads as false without an error.
  EXPECT_FALSE(QORDAKParser::DOM2Bool(DOMString(u"t")));
  EXPECT_EQ(QORDAKParser::DOM2Int(DOMString(u"")), 0);
  // Leading blanks are skipped before the number.
  EXPECT_EQ(QORDAKParser::DOM2Int(DOMString(u" 51000")), 51000);
  const QORTestLogCapture log;
  EXPECT_EQ(QORDAKParser::DOM2Int(DOMString(u"v1")), 0);
  EXPECT_EQ(QORDAKParser::DumpCORBAAny(QORCORBAAny(1)), S_OK);
  EXPECT_EQ(QORDAKParser::DumpCORBAAny(QORCORBAAny()), E_FAIL);
}

TEST(QORDAKParserRecords, GeneratedFileHoldsTheTextAndAZero) {
  QORDAKParser parser;
  // Nothing has been initialised or loaded yet, so there is no document to write.
  EXPECT_EQ(parser.GenerateFile(QORUnicodeString(QOR_TEST_BINARY_DIR "/legacy.xml")), E_FAIL);
  ASSERT_EQ(parser.Init(QORUnicodeString(u"Legacy"), QORUnicodeString(u"3")), S_OK);
  const std::string path = QOR_TEST_BINARY_DIR "/legacy.xml";
  ASSERT_EQ(parser.GenerateFile(QORUnicodeString(std::string_view(path))), S_OK);
  // Binary mode, so that no platform translates line ends or stops early and the last byte seen is
  // the last byte written.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  std::string bytes;
  // The character is held as an int so that a 0xFF byte is not mistaken for EOF.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) bytes += static_cast<char>(c);
  std::fclose(file);
  // Removed before the checks on the content, so a failing one does not leave the file behind.
  std::remove(path.c_str());
  // back() on an empty string is undefined, so the test has to stop here if nothing was read.
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\0');
  QORDAKParser reader;
  // The closing zero is passed in with the rest; loading ends at the first zero, so the file's
  // bytes can be read back as they are.
  EXPECT_EQ(reader.LoadStream(Octets(bytes)), S_OK);
  EXPECT_EQ(Tag(reader.GetRoot()), "Legacy");
}

}  // namespace
