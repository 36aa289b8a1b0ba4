// The light XML writer: exact output, escaping by context, refusals, and well-formedness checked
// by Xerces-C for hostile texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QORTestXml.h"
#include "xml/QORLightXmlElement.h"
#include "xml/QORLightXmlParser.h"

namespace {
// Expected output throughout is this string followed directly by the root element, so the
// comparisons also pin that the writer puts no line break or space after the declaration.
const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A failed GetXml is recorded but does not stop the test, so the caller still compares whatever
// bytes were written. The result is a copy because the buffer ends with this call.
std::string Serialise(const QORLightXmlElementItf& root) {
  QORLightXmlOutputStreamBuffer out;
  EXPECT_EQ(QORLightXmlParser::GetXml(root, out), S_OK);
  return std::string(out.Bytes());
}

// What a reader gets back for a text: the characters XML 1.0 forbids become U+FFFD.
std::u16string Carried(const std::u16string& text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    // The bound is tested before the next unit is read, so a high surrogate at the very end falls
    // through to the replacement branch. D83D DE00 is kept as a pair, while DE00 D83D gives two
    // U+FFFD because neither unit starts a valid pair.
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out += c;
      // The extra increment consumes the low half here; otherwise the next round would see it
      // alone and replace it.
      out += text[++i];
    } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE ||
               c == 0xFFFF) {
      out += char16_t(0xFFFD);
    } else {
      out += c;
    }
  }
  return out;
}

// The section is filled after it has been added to the root, so the output also depends on handles
// reaching the element already in the tree. DAKId has neither value nor children and therefore
// collapses to an empty-element tag.
TEST(QORLightXmlWriter, WritesDeclarationRootAttributesAndChildrenExactly) {
  QORLightXmlElement root(u"Kovad_Annotation");
  root.SetAttributeValue(u"Version", u"51700");
  root.SetAttributeValue(u"StreamVersion", u"1");
  QORLightXmlElement section(u"RootDAKs");
  ASSERT_TRUE(root.AddChild(section));
  QORLightXmlElement buf(u"Buf");
  ASSERT_TRUE(section.AddChild(buf));
  buf.SetValue(u"QUJD");
  QORLightXmlElement empty(u"DAKId");
  ASSERT_TRUE(section.AddChild(empty));
  EXPECT_EQ(Serialise(root), kDeclaration +
                                 "<Kovad_Annotation Version=\"51700\" StreamVersion=\"1\">"
                                 "<RootDAKs><Buf>QUJD</Buf><DAKId/></RootDAKs></Kovad_Annotation>");
}

// One input with its expected UTF-8 form in both places it can stand, since text and attribute
// values are escaped differently.
struct EscapeCase {
  // Also the source of the generated test name, so two labels must still differ once punctuation
  // and spaces have become underscores.
  const char* what;
  std::u16string input;
  std::string asText;
  std::string asAttribute;
};

class QORLightXmlEscaping : public ::testing::TestWithParam<EscapeCase> {};

// The same input goes into one element twice, as attribute and as text, so a single comparison
// shows both escapings side by side.
TEST_P(QORLightXmlEscaping, EscapesEachContextByItsOwnTable) {
  const EscapeCase& c = GetParam();
  QORLightXmlElement root(u"E");
  root.SetAttributeValue(u"A", QORUnicodeString(c.input));
  root.SetValue(QORUnicodeString(c.input));
  const std::string expected = kDeclaration + "<E A=\"" + c.asAttribute + "\">" + c.asText + "</E>";
  // An empty value counts as no content: the element closes itself instead of being written as a
  // start and end tag, while the empty attribute is still written as A="".
  if (c.asText.empty())
    EXPECT_EQ(Serialise(root), kDeclaration + "<E A=\"" + c.asAttribute + "\"/>");
  else
    EXPECT_EQ(Serialise(root), expected);
}

// Carriage return is a character reference in both contexts because a parser turns a literal one
// into a line feed. Tab and line feed need that only in attributes, where a parser would normalise
// them to spaces. Values are delimited by double quotes, so the apostrophe stays as it is. The
// control-character literals are split because a hex escape would otherwise swallow the following
// b or c, and NUL is built with an explicit length because a pointer constructor would stop at it.
INSTANTIATE_TEST_SUITE_P(
    Cases, QORLightXmlEscaping,
    ::testing::Values(
        EscapeCase{"plain", u"abc 123", "abc 123", "abc 123"},
        EscapeCase{"markup", u"a<b&c>d", "a&lt;b&amp;c&gt;d", "a&lt;b&amp;c&gt;d"},
        EscapeCase{"quotes", u"\"x'", "\"x'", "&quot;x'"},
        EscapeCase{"white space", u"a\tb\nc\rd", "a\tb\nc&#13;d", "a&#9;b&#10;c&#13;d"},
        EscapeCase{"cdata end", u"]]>", "]]&gt;", "]]&gt;"},
        EscapeCase{"two-byte and three-byte", u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"},
        EscapeCase{"outside the BMP", u"\U0001F600", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        EscapeCase{"forbidden controls",
                   std::u16string(u"a\x01"
                                  u"b\x1F"
                                  u"c\x0B",
                                  6),
                   "a\xEF\xBF\xBD"
                   "b\xEF\xBF\xBD"
                   "c\xEF\xBF\xBD",
                   "a\xEF\xBF\xBD"
                   "b\xEF\xBF\xBD"
                   "c\xEF\xBF\xBD"},
        EscapeCase{"nul", std::u16string(1, u'\0'), "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
        EscapeCase{"non-characters", u"\uFFFE\uFFFF", "\xEF\xBF\xBD\xEF\xBF\xBD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"lone high surrogate at the end", std::u16string(1, char16_t(0xD83D)), "\xEF\xBF\xBD",
                   "\xEF\xBF\xBD"},
        EscapeCase{"lone low surrogate", std::u16string{char16_t(0xDE00), u'x'}, "\xEF\xBF\xBDx", "\xEF\xBF\xBDx"},
        EscapeCase{"reversed pair", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\xEF\xBF\xBD\xEF\xBF\xBD",
                   "\xEF\xBF\xBD\xEF\xBF\xBD"},
        EscapeCase{"empty", u"", "", ""}),
    [](const ::testing::TestParamInfo<EscapeCase>& param) {
      std::string name;
      // Test names may hold only letters, digits and underscores, so "two-byte and three-byte"
      // becomes two_byte_and_three_byte. The cast matters because isalnum is undefined for
      // negative char values.
      for (const char* p = param.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// Zeta is set first and again last: it keeps its first position, takes the value 4, and the count
// stays at 3.
TEST(QORLightXmlWriter, KeepsAttributeInsertionOrderAndReplacesARepeatedOneInPlace) {
  QORLightXmlElement e(u"E");
  e.SetAttributeValue(u"Zeta", u"1");
  e.SetAttributeValue(u"Alpha", u"2");
  e.SetAttributeValue(u"Mid", u"3");
  e.SetAttributeValue(u"Zeta", u"4");
  EXPECT_EQ(e.GetAttributeCount(), 3);
  EXPECT_EQ(Serialise(e), kDeclaration + "<E Zeta=\"4\" Alpha=\"2\" Mid=\"3\"/>");
}

TEST(QORLightXmlWriter, AChildAddedStaysLive) {
  QORLightXmlElement root(u"Root");
  QORLightXmlElement section(u"RootViews");
  ASSERT_TRUE(root.AddChild(section));
  // Set after the child was added, as the driver sets each section's Size.
  section.SetAttributeValue(u"Size", u"2");
  // An element can join the tree before it has a name; it is named through the same handle
  // afterwards, in time for the output.
  QORLightXmlElement view;
  ASSERT_TRUE(section.AddChild(view));
  view.SetName(u"DAKView");
  view.SetValue(u"t");
  EXPECT_EQ(Serialise(root), kDeclaration + "<Root><RootViews Size=\"2\"><DAKView>t</DAKView></RootViews></Root>");
  // A copy of a handle is the same element.
  QORLightXmlElementItf again = root.GetChild(0);
  EXPECT_TRUE(again.IsSameElement(section));
}

// The rule is narrower than XML's own: a:b and the accented name are legal XML names and are
// refused as well. Element and attribute names go through the same list.
TEST(QORLightXmlWriter, RefusesNamesThatCouldBreakTheDocument) {
  for (const char16_t* bad :
       {u"", u"1a", u"-a", u".a", u"a b", u"a<b", u"a&b", u"a\"b", u"a=b", u"a/b", u"a:b", u"\u00E9t\u00E9", u"a\tb"}) {
    QORLightXmlElement e(u"Keep");
    EXPECT_EQ(e.SetName(bad), 0) << QORUnicodeString(bad).ConvertToUTF8();
    EXPECT_EQ(e.SetAttributeValue(bad, u"v"), 0) << QORUnicodeString(bad).ConvertToUTF8();
    // A refusal must leave no trace: the earlier name survives and no attribute is created.
    EXPECT_EQ(e.GetName(), QORUnicodeString(u"Keep"));
    EXPECT_EQ(e.GetAttributeCount(), 0);
  }
  // A letter or underscore may come first; digits, hyphen and full stop are accepted after that,
  // as in a-b.c_d.
  for (const char16_t* good : {u"a", u"_", u"A1", u"a-b.c_d", u"Kovad_Annotation"}) {
    QORLightXmlElement e;
    EXPECT_EQ(e.SetName(good), 1);
    EXPECT_EQ(e.SetAttributeValue(good, u"v"), 1);
  }
}

// The chain A, B, C is built first, so that each refused call would either close a loop or give an
// element a second parent.
TEST(QORLightXmlWriter, RefusesCyclesAndSecondParents) {
  QORLightXmlElement a(u"A");
  QORLightXmlElement b(u"B");
  QORLightXmlElement c(u"C");
  ASSERT_TRUE(a.AddChild(b));
  ASSERT_TRUE(b.AddChild(c));
  EXPECT_EQ(c.AddChild(a), 0);  // an ancestor
  EXPECT_EQ(a.AddChild(a), 0);  // itself
  EXPECT_EQ(c.AddChild(b), 0);  // a parent
  EXPECT_EQ(a.AddChild(c), 0);  // already has a parent
  EXPECT_EQ(a.AddChild(QORLightXmlElementItf()), 0);
  // The unchanged chain shows that the refused calls moved and detached nothing.
  EXPECT_EQ(Serialise(a), kDeclaration + "<A><B><C/></B></A>");
}

// On a handle with no element, setters return 0, getters give empty or zero results, and nothing
// is dereferenced.
TEST(QORLightXmlWriter, ANullHandleDegradesSafely) {
  QORLightXmlElementItf none;
  QORUnicodeString value(u"untouched");
  EXPECT_EQ(none.SetName(u"A"), 0);
  EXPECT_EQ(none.SetAttributeValue(u"A", u"v"), 0);
  EXPECT_EQ(none.SetValue(u"v"), 0);
  EXPECT_EQ(none.AddChild(QORLightXmlElement(u"B")), 0);
  EXPECT_EQ(none.GetAttributeValue(u"A", value), 0);
  // The output argument is written only on success, so a caller's default survives a failed
  // lookup.
  EXPECT_EQ(value, QORUnicodeString(u"untouched"));
  EXPECT_TRUE(none.GetName().IsEmpty());
  EXPECT_EQ(none.GetChildCount(), 0);
  EXPECT_TRUE(none.GetChild(0).IsNull());
  QORLightXmlOutputStreamBuffer out;
  EXPECT_EQ(QORLightXmlParser::GetXml(none, out), E_FAIL);
  // The refusal comes before the declaration is written, so the buffer is empty and not half a
  // document.
  EXPECT_EQ(out.Size(), 0u);
}

// Lack of a name is treated by position: at the root it fails the whole call, further down it
// drops that element together with its subtree.
TEST(QORLightXmlWriter, AnUnnamedRootWritesNothingAndAnUnnamedChildIsLeftOut) {
  QORLightXmlElement root;
  QORLightXmlOutputStreamBuffer out;
  EXPECT_EQ(QORLightXmlParser::GetXml(root, out), E_FAIL);
  EXPECT_EQ(out.Size(), 0u);
  root.SetName(u"R");
  QORLightXmlElement unnamed;
  QORLightXmlElement grandchild(u"G");
  ASSERT_TRUE(root.AddChild(unnamed));
  ASSERT_TRUE(unnamed.AddChild(grandchild));
  // G has a name but goes with its unnamed parent. The root is then written as self-closing, so a
  // child that is left out does not count as content.
  EXPECT_EQ(Serialise(root), kDeclaration + "<R/>");
}

TEST(QORLightXmlWriter, GetBufferHandsOutACopyTheCallerFrees) {
  QORLightXmlOutputStreamBuffer out;
  // The odd starting pointer and the length of -1 make it visible that the call overwrites both,
  // even when there is nothing to hand out.
  char* buffer = reinterpret_cast<char*>(1);
  int length = -1;
  // An empty buffer is a success with a null pointer and length 0, so callers must not take null
  // for failure.
  EXPECT_EQ(out.GetBuffer(&buffer, &length), 1);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(out.GetBuffer(nullptr, &length), 0);
  out.Write("abc");
  ASSERT_EQ(out.GetBuffer(&buffer, &length), 1);
  ASSERT_NE(buffer, nullptr);
  // The string is built from the reported length, so the test does not rely on a terminating zero.
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), "abc");
  // The copy belongs to the caller and is released with free, not delete.
  std::free(buffer);
}

// One stack frame per level would be at risk at this depth, both when writing and when the tree is
// destroyed at the end of the test.
TEST(QORLightXmlWriter, ADeepTreeIsWrittenAndEndedWithoutRecursion) {
  QORLightXmlElement root(u"L");
  QORLightXmlElementItf tip = root;
  constexpr int kDepth = 200000;
  for (int i = 0; i < kDepth; ++i) {
    QORLightXmlElement child(u"L");
    ASSERT_TRUE(tip.AddChild(child));
    // The handle moves down to the new element; the local child handle ends with each round while
    // its element stays in the tree.
    tip = child;
  }
  QORLightXmlOutputStreamBuffer out;
  ASSERT_EQ(QORLightXmlParser::GetXml(root, out), S_OK);
  // Each of the 200,000 outer levels costs 7 bytes, 3 for the start tag and 4 for the end tag, and
  // the innermost self-closing tag costs 4. That is 1,400,004 bytes after the declaration.
  EXPECT_EQ(out.Size(), kDeclaration.size() + kDepth * 7 + 4);
}

// Every name, value and text the writer accepts comes back from an independent parser, equal to
// what was given where XML can carry it and with U+FFFD where XML 1.0 forbids the character.
TEST(QORLightXmlWriter, OutputIsWellFormedForHostileTextsAndReadsBackEqual) {
  const std::u16string hostile[] = {
      u"",
      u"<tag attr=\"v\">&amp;</tag>",
      u"'single' \"double\" & < >",
      u"tab\there\nline\r\ncrlf\rcr",
      u"  leading and trailing  ",
      u"\U0001F600 \U00010000 \U0010FFFD",
      std::u16string(u"nul\0bell\x07"
                     u"esc\x1B",
                     12),
      std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDFFF), char16_t(0xFFFE), char16_t(0xFFFF)},
      u"]]> <!-- --> <?pi?> <![CDATA[x]]>",
      u"&#38; &lt; &unknown;",
  };
  QORLightXmlElement root(u"Kovad_Annotation");
  int k = 0;
  for (const auto& text : hostile) {
    QORLightXmlElement child(u"Item");
    ASSERT_TRUE(root.AddChild(child));
    child.SetAttributeValue(u"Value", QORUnicodeString(text));
    child.SetAttributeValue(u"Index", QORUnicodeString::FromNum(k++));
    child.SetValue(QORUnicodeString(text));
    QORLightXmlElement nested(u"Nested-Item.2");
    ASSERT_TRUE(child.AddChild(nested));
    // The added character puts something after the text's last unit, so a text that ends in a
    // replaced character is also checked in the middle of a value.
    nested.SetAttributeValue(u"_a", QORUnicodeString(text + u"!"));
  }
  const std::string bytes = Serialise(root);
  // The document must begin with the declaration itself, not with a UTF-8 byte order mark.
  ASSERT_FALSE(bytes.starts_with("\xEF\xBB\xBF"));
  QORTestXmlNode parsed;
  std::string error;
  // Fatal on failure, since the checks below index into the parsed tree. The message carries the
  // parser's error and the whole document.
  ASSERT_TRUE(QORTestParseXml(bytes, &parsed, &error)) << error << bytes;
  EXPECT_EQ(parsed.name, u"Kovad_Annotation");
  ASSERT_EQ(parsed.children.size(), std::size(hostile));
  for (std::size_t i = 0; i < std::size(hostile); ++i) {
    const QORTestXmlNode& item = parsed.children[i];
    ASSERT_EQ(item.attributes.size(), 2u);
    EXPECT_EQ(item.attributes[0].first, u"Value");
    // For the text a, D800, b, DFFF, FFFE, FFFF the expected value is a, U+FFFD, b and three more
    // U+FFFD. Tabs and line breaks must come back unchanged, which holds in an attribute only
    // because they were written as character references.
    EXPECT_EQ(item.attributes[0].second, Carried(hostile[i])) << i;
    EXPECT_EQ(item.attributes[1].first, u"Index");
    EXPECT_EQ(item.text, Carried(hostile[i])) << i;
    ASSERT_EQ(item.children.size(), 1u);
    EXPECT_EQ(item.children[0].name, u"Nested-Item.2");
    ASSERT_NE(item.children[0].Attribute(u"_a"), nullptr);
    EXPECT_EQ(*item.children[0].Attribute(u"_a"), Carried(hostile[i] + u"!")) << i;
  }
}
// The tree keeps every text as it was given, whatever the output will have to replace.
TEST(QORLightXmlWriter, TextsAndAttributeValuesReadBackAsGiven) {
  // Several of these would be altered in a document: a lone D800 is written as U+FFFD, yet must
  // read back here as D800. Replacement therefore belongs to writing, not to storing.
  const std::u16string texts[] = {
      u"",
      u"plain ascii",
      u"<&>\"'\t\n\r",
      u"\u00E9\u20AC\U0001F600",
      std::u16string(u"nul\0bell\x07", 8),
      std::u16string{char16_t(0xD800), u'a', char16_t(0xDFFF), char16_t(0xDE00), char16_t(0xD83D), char16_t(0xFFFE)},
      std::u16string(5000, u'x') + u"\u00E9",
  };
  for (const auto& text : texts) {
    QORLightXmlElement e(u"E");
    ASSERT_EQ(e.SetValue(QORUnicodeString(text)), 1);
    ASSERT_EQ(e.SetAttributeValue(u"A", QORUnicodeString(text)), 1);
    EXPECT_EQ(e.GetValue().Native(), text);
    QORUnicodeString value;
    ASSERT_EQ(e.GetAttributeValue(u"A", value), 1);
    EXPECT_EQ(value.Native(), text);
    QORUnicodeString name;
    // Lookup by index must give the same text as lookup by name, and it returns the attribute's
    // name too.
    ASSERT_EQ(e.GetAttribute(0, name, value), 1);
    EXPECT_EQ(name, QORUnicodeString(u"A"));
    EXPECT_EQ(value.Native(), text);
  }
}

// Naming and adding in one call does what the two calls do; a new element is made in its parent's
// document at once.
TEST(QORLightXmlWriter, AddingANamedChildIsNamingThenAdding) {
  QORLightXmlElement root(u"R");
  QORLightXmlElement made;
  ASSERT_EQ(root.AddChild(u"Made", made), 1);
  made.SetAttributeValue(u"A", u"1");
  // An element that is already one is named and added as it is.
  QORLightXmlElement apart(u"Old");
  apart.SetValue(u"t");
  ASSERT_EQ(root.AddChild(u"Apart", apart), 1);
  // Refused: a bad name (nothing named), a child that has a parent (renamed all the same, as
  // SetName then AddChild would), the element itself, a null parent (the child named).
  QORLightXmlElement untouched;
  // The name is checked first, so a bad one stops the call before the child is touched.
  EXPECT_EQ(root.AddChild(u"1bad", untouched), 0);
  EXPECT_TRUE(untouched.GetName().IsEmpty());
  // Naming succeeds before the adding is refused, so the element already in the tree changes from
  // Made to Again. The final output shows it under the new name.
  EXPECT_EQ(root.AddChild(u"Again", made), 0);
  EXPECT_EQ(made.GetName(), QORUnicodeString(u"Again"));
  QORLightXmlElementItf self = root;
  // The second handle refers to the root itself, so the root ends up named Self although the call
  // returns 0.
  EXPECT_EQ(root.AddChild(u"Self", self), 0);
  QORLightXmlElement orphan;
  EXPECT_EQ(QORLightXmlElementItf().AddChild(u"Orphan", orphan), 0);
  EXPECT_EQ(orphan.GetName(), QORUnicodeString(u"Orphan"));
  EXPECT_EQ(root.GetChildCount(), 2);
  EXPECT_EQ(Serialise(root), kDeclaration + "<Self><Again A=\"1\"/><Apart>t</Apart></Self>");
  // The child handle is the element in the tree.
  EXPECT_TRUE(root.GetChild(0).IsSameElement(made));
}

// Ending the tree while it is written gives the same bytes; afterwards no handle on it reaches an
// element, and a refused call leaves the tree whole.
TEST(QORLightXmlWriter, TakingTheTextEndsTheTreeAndWritesTheSameBytes) {
  // Builds the same tree on each call, so one copy can be serialised for the expected bytes and
  // the other consumed. It collects handles at several depths to test after the tree has ended.
  auto build = [](QORLightXmlElement& root, std::vector<QORLightXmlElementItf>& handles) {
    root = QORLightXmlElement(u"Kovad_Annotation");
    root.SetAttributeValue(u"Version", u"1");
    for (int k = 0; k < 3000; ++k) {
      QORLightXmlElement item;
      root.AddChild(u"Item", item);
      item.SetAttributeValue(u"Id", QORUnicodeString::FromNum(k));
      // For every seventh item the value holds a quote, a less-than sign and a forbidden control,
      // so both escaping and replacement occur while the tree is being taken down.
      item.SetAttributeValue(u"Odd", k % 7 == 0 ? QORUnicodeString(u"a\"<\x01") : QORUnicodeString(u"b"));
      // Text lengths run from 2 to 1501 characters, ending in one that is escaped and one that
      // takes two bytes.
      item.SetValue(QORUnicodeString(std::u16string(static_cast<std::size_t>(k % 1500), u'x') + u"&\u00E9"));
      if (k % 100 == 0) {
        // Elements made apart join the tree's document when they are added.
        QORLightXmlElement apart(u"Apart");
        QORLightXmlElement inner(u"Inner");
        apart.AddChild(inner);
        inner.SetValue(u"in");
        item.AddChild(apart);
        handles.push_back(inner);
      }
      // Left out of the output but still part of the tree, so taking the text has to dispose of
      // elements it never writes.
      QORLightXmlElement unnamed;
      item.AddChild(unnamed);
      handles.push_back(item);
    }
  };
  QORLightXmlElement kept;
  std::vector<QORLightXmlElementItf> keptHandles;
  build(kept, keptHandles);
  const std::string expected = Serialise(kept);

  QORLightXmlElement taken;
  std::vector<QORLightXmlElementItf> handles;
  build(taken, handles);
  // A second handle on the root, not passed to TakeXml, which must become null just the same.
  QORLightXmlElementItf copy = taken;
  QORLightXmlOutputStreamBuffer out;
  ASSERT_EQ(QORLightXmlParser::TakeXml(taken, out), S_OK);
  EXPECT_EQ(std::string(out.Bytes()), expected);
  handles.push_back(copy);
  handles.push_back(taken);
  // Covers the 3,000 items, the 30 inner elements that were made apart, and both root handles.
  for (QORLightXmlElementItf& handle : handles) {
    EXPECT_TRUE(handle.IsNull());
    EXPECT_TRUE(handle.GetName().IsEmpty());
    EXPECT_EQ(handle.SetValue(u"v"), 0);
    EXPECT_EQ(handle.SetAttributeValue(u"A", u"v"), 0);
    EXPECT_EQ(handle.GetChildCount(), 0);
    QORLightXmlElement child;
    EXPECT_EQ(handle.AddChild(u"C", child), 0);
  }
  QORLightXmlOutputStreamBuffer again;
  // With the tree gone there is no root to write, so a second take fails, as does GetXml through
  // the copy, and neither writes a byte.
  EXPECT_EQ(QORLightXmlParser::TakeXml(taken, again), E_FAIL);
  EXPECT_EQ(QORLightXmlParser::GetXml(copy, again), E_FAIL);
  EXPECT_EQ(again.Size(), 0u);
  // An element made apart can still be used on its own.
  QORLightXmlElement fresh(u"F");
  EXPECT_EQ(Serialise(fresh), kDeclaration + "<F/>");

  // An unnamed root is refused and its tree stays.
  QORLightXmlElement unnamed;
  QORLightXmlElement child;
  ASSERT_EQ(unnamed.AddChild(u"C", child), 1);
  EXPECT_EQ(QORLightXmlParser::TakeXml(unnamed, again), E_FAIL);
  // The refused take did not consume the tree, so the child's handle still reaches its element.
  EXPECT_EQ(child.GetName(), QORUnicodeString(u"C"));
}

// The text taken as UTF-16 is what the UTF-8 document reads as, for characters of every length,
// each case long enough that characters straddle the pieces the text is converted in (at every
// offset), and with the texts the writer replaces or escapes; the tree is ended as with the bytes.
TEST(QORLightXmlWriter, TakingTheTextAsUTF16IsWhatTheBytesReadAs) {
  struct Case {
    const char* label;
    // May hold several units; the whole string is repeated, so "escaped" cycles through four
    // different characters.
    std::u16string character;
  };
  const Case cases[] = {
      {"ASCII", u"a"},
      {"two bytes", u"\u00E9"},
      {"three bytes", u"\u20AC"},
      {"four bytes", u"\U0001F600"},
      {"escaped", u"<&\"\r"},
      {"replaced", u"\x01\xFFFE"},
      {"lone surrogate", std::u16string(1, char16_t(0xD800))},
  };
  for (const Case& c : cases) {
    // Each leading x takes one byte, so prefixes 0 to 3 shift a run of four-byte characters
    // through each of its possible alignments to a fixed boundary.
    for (std::size_t prefix = 0; prefix < 4; ++prefix) {
      auto build = [&](QORLightXmlElement& root) {
        root = QORLightXmlElement(u"Kovad_Annotation");
        QORLightXmlElement item;
        root.AddChild(u"Item", item);
        std::u16string text(prefix, u'x');
        for (int k = 0; k < 9000; ++k) text += c.character;
        item.SetAttributeValue(u"A", QORUnicodeString(text));
        item.SetValue(QORUnicodeString(text));
      };
      QORLightXmlElement kept;
      build(kept);
      const std::string bytes = Serialise(kept);
      // Decoding the ordinary UTF-8 output gives the expected text, so replacements and escapes
      // need not be worked out separately here.
      const std::u16string expected = QORUtf8ToUtf16(bytes);

      QORLightXmlElement refused;
      build(refused);
      QORUnicodeString text(u"left");
      // A document over the limit is refused whole: the text and the tree stay as they were.
      EXPECT_EQ(QORLightXmlParser::TakeXml(refused, text, bytes.size() - 1), E_FAIL) << c.label;
      EXPECT_EQ(text, QORUnicodeString(u"left"));
      EXPECT_EQ(Serialise(refused), bytes) << c.label;

      QORLightXmlElement taken;
      build(taken);
      // A limit equal to the document's size is accepted, so the bound is inclusive.
      ASSERT_EQ(QORLightXmlParser::TakeXml(taken, text, bytes.size()), S_OK) << c.label;
      // Compared as a boolean so that a failure prints the label and prefix instead of two very
      // long strings.
      EXPECT_TRUE(text.Native() == expected) << c.label << " " << prefix;
      EXPECT_TRUE(taken.IsNull());
      EXPECT_EQ(QORLightXmlParser::TakeXml(taken, text, bytes.size()), E_FAIL);
    }
  }
  QORLightXmlElement unnamed;
  QORUnicodeString text(u"left");
  // The missing name is what refuses this one, and as with the limit the caller's text stays
  // untouched.
  EXPECT_EQ(QORLightXmlParser::TakeXml(unnamed, text, 1000), E_FAIL);
  EXPECT_EQ(text, QORUnicodeString(u"left"));
}
}  // namespace
