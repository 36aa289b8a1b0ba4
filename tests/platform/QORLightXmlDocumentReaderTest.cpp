// The light-model document reader against Xerces-C: the same documents taken and refused, the same
// names, attributes and texts read, on hand-made cases and on every small damage of a document
// that holds each construct; values read as views into the text where they stand as they read;
// and the bounds on what a document may cost to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <xercesc/util/PlatformUtils.hpp>

#include "QORTestLogCapture.h"
#include "QORTestPeak.h"
#include "QORTestXml.h"
#include "lightparser/QORLightXmlDocumentReader.h"

namespace {
using Element = QORLightXmlParserElement;

class QORLightXmlDocumentReaderTest : public testing::Test {
 protected:
  // Xerces stays initialised for the suite, so that each comparison does not set it up anew.
  static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
  static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }
};

std::u16string Widen(std::u16string_view text) { return std::u16string(text); }

// The tree as Xerces' test reader gives it, for comparison.
QORTestXmlNode AsNode(const Element& element) {
  QORTestXmlNode node;
  node.name = Widen(element.GetName().Native());
  for (const auto& a : element.GetAttributes())
    node.attributes.emplace_back(Widen(a.Name().Native()), Widen(a.Value().Native()));
  node.text = Widen(element.GetValue().Native());
  Element::Position position = element.GetFirstChildPosition();
  while (const Element* child = element.GetNextChild(position)) node.children.push_back(AsNode(*child));
  return node;
}

::testing::AssertionResult Same(const QORTestXmlNode& a, const QORTestXmlNode& b) {
  if (a.name != b.name || a.attributes != b.attributes || a.text != b.text || a.children.size() != b.children.size())
    return ::testing::AssertionFailure() << "elements differ at " << QORUnicodeString(a.name).ConvertToUTF8();
  for (std::size_t i = 0; i < a.children.size(); ++i)
    if (auto same = Same(a.children[i], b.children[i]); !same) return same;
  return ::testing::AssertionSuccess();
}

// Our reader and Xerces on the same bytes: both refuse, or both read the same tree.
::testing::AssertionResult AsXercesReads(const std::string& bytes) {
  QORTestLogCapture quiet;
  std::unique_ptr<Element> ours;
  const bool read = SUCCEEDED(QORLightXmlDocumentReader::ReadBytes(bytes, 64, ours));
  QORTestXmlNode theirs;
  const bool xerces = QORTestParseXml(bytes, &theirs, nullptr);
  if (read != xerces)
    return ::testing::AssertionFailure() << (read ? "taken" : "refused") << " by the reader, "
                                         << (xerces ? "taken" : "refused") << " by Xerces: " << bytes;
  if (read) {
    if (auto same = Same(AsNode(*ours), theirs); !same) return same << ": " << bytes;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(QORLightXmlDocumentReaderTest, TakesAndRefusesWhatXercesDoes) {
  const struct {
    const char* why;
    std::string text;
    bool wellFormed;
  } rows[] = {
      {"one element", "<a/>", true},
      {"declaration", "<?xml version=\"1.0\"?><a/>", true},
      {"declaration with encoding and standalone", "<?xml version='1.0' encoding='UTF-8' standalone='yes'?><a/>", true},
      {"declaration without version", "<?xml encoding=\"UTF-8\"?><a/>", false},
      {"declaration late", "<a/><?xml version=\"1.0\"?>", false},
      {"declaration after blanks", " <?xml version=\"1.0\"?><a/>", false},
      {"processing instruction named xml", "<a><?XmL x?></a>", false},
      {"processing instructions", "<?pi data?><a><?b?></a><?c  d ?>", true},
      {"comments", "<!-- x --><a><!--y--></a><!---->", true},
      {"double hyphen in a comment", "<a><!-- a -- b --></a>", false},
      {"comment ending in three hyphens", "<a><!-- a ---></a>", false},
      {"CDATA", "<a><![CDATA[<&>]]></a>", true},
      {"unfinished CDATA", "<a><![CDATA[x</a>", false},
      {"CDATA end in text", "<a>]]></a>", false},
      {"brackets in text", "<a>]]]>x</a>", false},
      {"single bracket in text", "<a>]x]]</a>", true},
      {"predefined entities", "<a b=\"&lt;&gt;&amp;&apos;&quot;\">&lt;&gt;&amp;</a>", true},
      {"character references", "<a b=\"&#9;&#x41;&#1114111;\">&#x10FFFF;&#13;</a>", true},
      {"reference to a forbidden character", "<a>&#1;</a>", false},
      {"reference to a surrogate", "<a>&#xD800;</a>", false},
      {"reference past Unicode", "<a>&#x110000;</a>", false},
      {"reference of no digits", "<a>&#;</a>", false},
      {"undeclared entity", "<a>&foo;</a>", false},
      {"ampersand alone", "<a>a & b</a>", false},
      {"unterminated reference", "<a>&amp</a>", false},
      {"less-than in an attribute", "<a b=\"<\"/>", false},
      {"greater-than in an attribute", "<a b=\">\"/>", true},
      {"white space in an attribute", "<a b=\"x\ty\nz\r\nw\rv\"/>", true},
      {"line ends in text", "<a>x\r\ny\rz\n</a>", true},
      {"single-quoted attribute", "<a b='\"'/>", true},
      {"unquoted attribute", "<a b=c/>", false},
      {"attribute without value", "<a b/>", false},
      {"repeated attribute", "<a b=\"1\" b=\"2\"/>", false},
      {"attributes not apart", "<a b=\"1\"c=\"2\"/>", false},
      {"blanks around the equals sign", "<a b = \"1\" />", true},
      {"blanks in an end tag", "<a></a   >", true},
      {"blank before the name", "< a/>", false},
      {"mismatched end tag", "<a></b>", false},
      {"unclosed element", "<a>", false},
      {"two roots", "<a/><b/>", false},
      {"text after the root", "<a/>x", false},
      {"text before the root", "x<a/>", false},
      {"no root", "<!-- only -->", false},
      {"empty text", "", false},
      {"names with colons, digits and dots", "<a:b.c-1 x:y=\"1\"/>", true},
      {"name starting with a digit", "<1a/>", false},
      {"non-ASCII names", "<\xC3\xA9t\xC3\xA9 \xE6\x97\xA5=\"1\"/>", true},
      {"forbidden character in text", "<a>\x01</a>", false},
      {"forbidden character in a comment", "<a><!-- \x02 --></a>", false},
      {"non-character in text", "<a>\xEF\xBF\xBE</a>", false},
      {"characters outside the BMP", "<a b=\"\xF0\x9F\x98\x80\">\xF0\x9F\x98\x80</a>", true},
      {"byte-order mark", "\xEF\xBB\xBF<a/>", true},
      {"nested", "<a><b><c>t</c>u</b>v<d/></a>", true},
      {"markup declaration", "<a><!ELEMENT a ANY></a>", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    std::unique_ptr<Element> root;
    QORTestLogCapture quiet;
    EXPECT_EQ(SUCCEEDED(QORLightXmlDocumentReader::ReadBytes(row.text, 64, root)), row.wellFormed);
    EXPECT_EQ(root != nullptr, row.wellFormed);
    EXPECT_TRUE(AsXercesReads(row.text));
  }
}

// Every position of a document holding each construct, with a character put in, taken out or put
// in its place: the reader decides as Xerces does and reads what it reads. The declaration is left
// whole: Xerces follows the encoding it names, the reader takes stored bytes as UTF-8 whatever it
// names (below).
TEST_F(QORLightXmlDocumentReaderTest, EverySmallDamageOfADocumentReadsAsXercesReadsIt) {
  const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  const std::string document = declaration +
                               "<!-- c --><r a=\"1 &amp; 2\" b='x'>t&lt;<e/><f g=\"\xC3\xA9\">"
                               "<![CDATA[d]]>&#x41;</f><?p q?>\r\n</r>";
  ASSERT_TRUE(AsXercesReads(document));
  const std::string inserted[] = {"<", ">", "&", "\"", "'",  "]", "-",    "?",       "!",
                                  "/", "=", " ", "\r", "\t", "x", "\x01", "\xC3\xA9"};
  for (std::size_t at = declaration.size(); at <= document.size(); ++at) {
    for (const std::string& c : inserted) {
      std::string put = document;
      put.insert(at, c);
      EXPECT_TRUE(AsXercesReads(put)) << "put " << c << " at " << at;
      if (at < document.size()) {
        std::string replaced = document;
        replaced.replace(at, 1, c);
        EXPECT_TRUE(AsXercesReads(replaced)) << "replaced by " << c << " at " << at;
      }
    }
    if (at < document.size()) {
      std::string removed = document;
      removed.erase(at, 1);
      EXPECT_TRUE(AsXercesReads(removed)) << "removed at " << at;
    }
  }
}

// What stands in the text as it reads is not copied: the long texts of a document, most of it,
// are views into it; what a reference or a normalisation changed is a copy of the tree's own.
TEST_F(QORLightXmlDocumentReaderTest, ValuesAreViewsIntoTheTextWhereTheyReadAsTheyStand) {
  const std::u16string text = u"<Root Plain=\"abc\" Escaped=\"a&amp;b\" Spaced=\"a\tb\"><Buf>QUJD" +
                              std::u16string(200'000, u'A') + u"</Buf><Mixed>a<!-- -->b</Mixed></Root>";
  std::unique_ptr<Element> root;
  ASSERT_EQ(QORLightXmlDocumentReader::ReadText(text, 8, root), S_OK);
  const auto inside = [&text](std::u16string_view view) {
    return view.data() >= text.data() && view.data() + view.size() <= text.data() + text.size();
  };
  EXPECT_TRUE(inside(root->GetName().Native()));
  EXPECT_TRUE(inside(root->FindAttribute(u"Plain")->Native()));
  EXPECT_EQ(root->FindAttribute(u"Escaped")->Native(), u"a&b");
  EXPECT_FALSE(inside(root->FindAttribute(u"Escaped")->Native()));
  EXPECT_EQ(root->FindAttribute(u"Spaced")->Native(), u"a b");
  Element::Position position = root->GetFirstChildPosition();
  const Element* buf = root->GetNextChild(position);
  ASSERT_NE(buf, nullptr);
  EXPECT_EQ(buf->GetValue().Native().size(), 200'004u);
  EXPECT_TRUE(inside(buf->GetValue().Native()));
  const Element* mixed = root->GetNextChild(position);
  ASSERT_NE(mixed, nullptr);
  EXPECT_EQ(mixed->GetValue().Native(), u"ab");
  // The tree holds its elements, not the document's texts.
  EXPECT_LT(root->GetStorage().Bytes(), text.size() * sizeof(char16_t));
}

// The declaration's version: "1." and digits, any of them read as 1.0, but 1.1, which this reader
// refuses (Xerces-C reads it by its own rules, which the reader does not follow: a departure from
// Xerces kept on purpose, as the light model is only ever written as 1.0).
TEST_F(QORLightXmlDocumentReaderTest, OnlyVersionsOneDotDigitsButOneDotOneAreRead) {
  const struct {
    const char* version;
    bool read;
  } rows[] = {
      {"1.0", true},   {"1.5", true},   {"1.10", true},  {"1.01", true},   {"1.1", false},  {"2.0", false},
      {"abc", false},  {"1.", false},   {"1", false},    {"", false},      {"1.0a", false}, {" 1.0", false},
      {"1.0 ", false}, {"01.0", false}, {"1..0", false}, {"1.0.1", false}, {"1.-1", false}, {"+1.0", false},
  };
  for (const auto& row : rows) {
    for (const char quote : {'"', '\''}) {
      const std::string text = std::string("<?xml version=") + quote + row.version + quote + "?><a/>";
      SCOPED_TRACE(text);
      QORTestLogCapture quiet;
      std::unique_ptr<Element> root;
      EXPECT_EQ(SUCCEEDED(QORLightXmlDocumentReader::ReadBytes(text, 8, root)), row.read);
      EXPECT_EQ(root != nullptr, row.read);
    }
  }
  // Where Xerces-C takes or refuses it as the reader does (it also takes "1." with no digit).
  for (const char* version : {"1.0", "2.0", "abc", ""}) {
    EXPECT_TRUE(AsXercesReads(std::string("<?xml version=\"") + version + "\"?><a/>")) << version;
  }
}

// Stored bytes are read as the UTF-8 they are written in, whatever encoding they name, and any
// version 1.x but 1.1 reads as 1.0.
TEST_F(QORLightXmlDocumentReaderTest, StoredBytesAreUtf8WhateverTheDeclarationNames) {
  for (const char* declaration :
       {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>",
        "<?xml version=\"1.5\" encoding=\"no-such-encoding\"?>"}) {
    SCOPED_TRACE(declaration);
    std::unique_ptr<Element> root;
    ASSERT_EQ(QORLightXmlDocumentReader::ReadBytes(std::string(declaration) + "<a b=\"\xC3\xA9\"/>", 8, root), S_OK);
    EXPECT_EQ(root->FindAttribute(u"b")->Native(), u"\u00E9");
  }
  // Bytes that are not UTF-8 are refused, whatever the declaration names.
  std::unique_ptr<Element> root;
  EXPECT_EQ(
      QORLightXmlDocumentReader::ReadBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xE9\"/>", 8, root),
      E_FAIL);
}

// The elements, attribute lists and copies of a tree are bounded by what the text pays for: a text
// of tiny elements is refused, with a report, once they would cost more than that.
TEST_F(QORLightXmlDocumentReaderTest, ElementsBeyondWhatTheTextPaysForAreRefusedWithAReport) {
  std::u16string text = u"<r>";
  for (int i = 0; i < 2'000'000; ++i) text += u"<b/>";
  text += u"</r>";
  QORTestLogCapture log;
  std::unique_ptr<Element> root;
  EXPECT_EQ(QORLightXmlDocumentReader::ReadText(text, 8, root), E_FAIL);
  EXPECT_EQ(root, nullptr);
  EXPECT_TRUE(log.Reported("BOOL IS FALSE"));
  // Fewer of them are read.
  text = u"<r>";
  for (int i = 0; i < 100'000; ++i) text += u"<b/>";
  text += u"</r>";
  ASSERT_EQ(QORLightXmlDocumentReader::ReadText(text, 8, root), S_OK);
  EXPECT_EQ(root->GetChildCount(), 100'000);
}
// A start tag's names are each met once, however many it holds: a repeat is refused wherever it
// stands (compared one by one among the first names, looked up past them), and the names read
// around it are kept as they stand.
TEST_F(QORLightXmlDocumentReaderTest, EachAttributeNameOnceInTagsOfFewAndOfManyAttributes) {
  const auto tag = [](int count, int repeatAt, int repeated) {
    std::u16string text = u"<r><x";
    for (int i = 0; i < count; ++i) {
      const int name = i == repeatAt ? repeated : i;
      text += u" a" + Widen(QORUnicodeString::FromNum(name).Native()) + u"=\"" +
              Widen(QORUnicodeString::FromNum(i).Native()) + u"\"";
    }
    return text + u"/></r>";
  };
  const struct {
    const char* why;
    int count;
    int repeatAt;  // -1: none
    int repeated;
  } rows[] = {
      {"few names", 10, -1, 0},
      {"the first names compared", 16, -1, 0},
      {"many names", 1000, -1, 0},
      {"a repeat among the first names", 10, 9, 3},
      {"the seventeenth repeating the first", 17, 16, 0},
      {"a repeat far past the first names", 1000, 700, 699},
      {"a repeat of a first name far past them", 1000, 999, 15},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const std::u16string text = tag(row.count, row.repeatAt, row.repeated);
    std::unique_ptr<Element> root;
    const HRESULT hr = QORLightXmlDocumentReader::ReadText(text, 8, root);
    if (row.repeatAt >= 0) {
      EXPECT_EQ(hr, E_FAIL);
      EXPECT_EQ(root, nullptr);
      continue;
    }
    ASSERT_EQ(hr, S_OK);
    Element::Position position = root->GetFirstChildPosition();
    const Element* x = root->GetNextChild(position);
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->GetAttributes().size(), static_cast<std::size_t>(row.count));
    const std::u16string last = u"a" + Widen(QORUnicodeString::FromNum(row.count - 1).Native());
    ASSERT_TRUE(x->FindAttribute(last).has_value());
    EXPECT_EQ(x->FindAttribute(last)->Native(), Widen(QORUnicodeString::FromNum(row.count - 1).Native()));
  }
}

// What the reader keeps beside the tree while it reads counts against the same bounds as the tree:
// the attribute list and names of a start tag of ever more attributes, and the copy of the value
// of every open element. Each text below costs more than it pays for: refused, and, measured in a
// child process, the reader's own peak stays within the text's size and a few MB more. Values that
// fit are copied at every depth and read.
TEST_F(QORLightXmlDocumentReaderTest, WhatAReadKeepsBesideTheTreeIsBoundedByTheText) {
  const auto repeated = [] {
    std::u16string text = u"<r><x";
    for (int i = 0; i < 4'000'000; ++i) text += u" a=\"\"";
    return text + u"/></r>";
  };
  const auto distinct = [] {
    std::u16string text = u"<r><x";
    for (int i = 0; i < 4'000'000; ++i) text += u" a" + Widen(QORUnicodeString::FromNum(i).Native()) + u"=\"\"";
    return text + u"/></r>";
  };
  const auto nested = [] {
    std::u16string text;
    for (int d = 0; d < 6; ++d) text += u"<e>&amp;" + std::u16string(8'000'000, u'x');
    for (int d = 0; d < 6; ++d) text += u"</e>";
    return text;
  };
  const struct {
    const char* why;
    std::u16string (*make)();
    const char* report;  // null: refused as no document
  } rows[] = {
      {"one name repeated four million times", +repeated, nullptr},
      {"four million names in one tag", +distinct, "light model text holds more than it can"},
      {"copies at six open depths", +nested, "light model text holds more than it can"},
  };
  constexpr long kSlackKiB = 64'000'000 / 1024;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.why);
    const std::u16string text = row.make();
    const QORTestChildRun run = QORTestRunInChild([&] {
      QORTestLogCapture log;
      std::unique_ptr<Element> root;
      if (QORLightXmlDocumentReader::ReadText(text, 8, root) != E_FAIL || root) return 1;
      if (row.report && !log.Reported(row.report)) return 2;
      return 0;
    });
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(run.code, 0);
    const long bound = static_cast<long>(text.size() / 1024) + kSlackKiB;
    std::printf("  %s: %zu units; the reader's peak %.1f MiB (bound %.1f MiB), %.2f s\n", row.why, text.size(),
                run.addedKiB / 1024.0, bound / 1024.0, run.seconds);
    if (QORTestMeasuresPeaks()) {
      EXPECT_LE(run.addedKiB, bound);
    }
  }
  // Copies that fit, at every depth, each its own.
  const auto run = [](int depth) { return std::u16string(1000, static_cast<char16_t>(u'a' + depth)); };
  std::u16string text;
  for (int d = 0; d < 6; ++d) text += u"<e a=\"" + run(d) + u"&amp;\">&amp;" + run(d);
  for (int d = 0; d < 6; ++d) text += u"</e>";
  std::unique_ptr<Element> root;
  ASSERT_EQ(QORLightXmlDocumentReader::ReadText(text, 8, root), S_OK);
  const Element* element = root.get();
  for (int d = 0; d < 6 && element; ++d) {
    EXPECT_EQ(element->GetValue().Native(), u"&" + run(d)) << "depth " << d;
    EXPECT_EQ(element->FindAttribute(u"a")->Native(), run(d) + u"&") << "depth " << d;
    Element::Position position = element->GetFirstChildPosition();
    element = element->GetNextChild(position);
  }
}

// An item reader gets every element two levels below the root as soon as it is whole, in document
// order; what it drops leaves the tree and its room is taken again by the next ones, so that a
// document of many items holds no more than one of them at a time.
TEST_F(QORLightXmlDocumentReaderTest, ItemsHandedOutWholeAreDroppedAndTheirRoomTakenAgain) {
  std::u16string text = u"<Root><Keep><Kept a=\"1\"/></Keep><Section>";
  constexpr int kItems = 50'000;
  for (int i = 0; i < kItems; ++i)
    text +=
        u"<Item Id=\"" + Widen(QORUnicodeString::FromNum(i).Native()) + u"\" Text=\"a&amp;b\"><Inner>v</Inner></Item>";
  text += u"</Section></Root>";
  int seen = 0;
  bool inOrder = true;
  const auto items = [&](const Element& root, const Element& parent, const Element& item) {
    using Item = QORLightXmlDocumentReader::Item;
    if (!root.IsNamed(u"Root")) return Item::Refused;
    if (parent.IsNamed(u"Keep")) return Item::Keep;
    int id = -1;
    QORUnicodeString value;
    item.GetAttributeValue(u"Id", value);
    value.ConvertToNum(&id);
    inOrder = inOrder && id == seen && item.GetChildCount() == 1 && item.FindAttribute(u"Text")->Native() == u"a&b";
    ++seen;
    return Item::Dropped;
  };
  std::unique_ptr<Element> root;
  ASSERT_EQ(QORLightXmlDocumentReader::ReadText(text, 8, root, items), S_OK);
  EXPECT_EQ(seen, kItems);
  EXPECT_TRUE(inOrder);
  ASSERT_EQ(root->GetChildCount(), 2);
  Element::Position position = root->GetFirstChildPosition();
  const Element* keep = root->GetNextChild(position);
  EXPECT_EQ(keep->GetChildCount(), 1);
  EXPECT_EQ(root->GetNextChild(position)->GetChildCount(), 0);
  // The items' elements, attributes and copies took the same room over and over.
  EXPECT_LT(root->GetStorage().Bytes(), std::size_t{256} << 10);

  // An item refused ends the read.
  const auto refuse = [](const Element&, const Element&, const Element&) {
    return QORLightXmlDocumentReader::Item::Refused;
  };
  EXPECT_EQ(QORLightXmlDocumentReader::ReadText(text, 8, root, refuse), E_FAIL);
  EXPECT_EQ(root, nullptr);
}
}  // namespace
