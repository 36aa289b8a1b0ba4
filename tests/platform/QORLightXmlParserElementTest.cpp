// The parse tree as the readers walk it: children in order, whatever the number of them, and a
// tree that goes with its root however deep it is.
#include <gtest/gtest.h>

#include <string>

#include "lightparser/QORLightXmlParserElement.h"

namespace {

std::u16string Name(int i) { return u"e" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)); }

TEST(LightXmlParserElement, ChildrenComeBackInOrderWithTheirOwnContent) {
  for (int count : {0, 1, 255, 256, 257, 1000}) {
    SCOPED_TRACE(count);
    QORLightXmlParserElement root(QORUnicodeString(u"root"));
    for (int i = 0; i < count; ++i) {
      QORLightXmlParserElement* child = root.AddChild(QORUnicodeString(Name(i)));
      child->AddAttribute(QORUnicodeString(u"Id"), QORUnicodeString(std::u16string(1, static_cast<char16_t>(i))));
      child->AppendValue(u"v");
      // A grandchild is made in the same tree and belongs to its own parent only.
      if (i % 3 == 0) child->AddChild(QORUnicodeString(u"inner"))->AppendValue(Name(i));
    }
    EXPECT_EQ(root.GetChildCount(), count);
    int seen = 0;
    QORLightXmlParserElement::Position position = root.GetFirstChildPosition();
    while (const QORLightXmlParserElement* child = root.GetNextChild(position)) {
      EXPECT_EQ(child->GetName().Native(), Name(seen));
      const auto id = child->FindAttribute(u"Id");
      ASSERT_TRUE(id);
      EXPECT_EQ(id->Native(), std::u16string(1, static_cast<char16_t>(seen)));
      EXPECT_EQ(child->GetValue().Native(), u"v");
      EXPECT_EQ(child->GetChildCount(), seen % 3 == 0 ? 1 : 0);
      if (seen % 3 == 0) {
        QORLightXmlParserElement::Position inner = child->GetFirstChildPosition();
        const QORLightXmlParserElement* grandchild = child->GetNextChild(inner);
        ASSERT_NE(grandchild, nullptr);
        EXPECT_TRUE(grandchild->IsNamed(u"inner"));
        EXPECT_EQ(grandchild->GetValue().Native(), Name(seen));
        EXPECT_EQ(inner, nullptr);
      }
      ++seen;
    }
    EXPECT_EQ(seen, count);
    EXPECT_EQ(position, nullptr);
  }
}

// A chain far deeper than any stack would take one frame per level is built and freed.
TEST(LightXmlParserElement, AVeryDeepTreeIsFreedWithItsRoot) {
  auto root = std::make_unique<QORLightXmlParserElement>(QORUnicodeString(u"a"));
  QORLightXmlParserElement* last = root.get();
  for (int i = 0; i < 200'000; ++i) last = last->AddChild(QORUnicodeString(u"a"));
  last->AppendValue(u"bottom");
  const QORLightXmlParserElement* walk = root.get();
  int depth = 0;
  while (walk->GetChildCount() == 1) {
    QORLightXmlParserElement::Position position = walk->GetFirstChildPosition();
    walk = walk->GetNextChild(position);
    ++depth;
  }
  EXPECT_EQ(depth, 200'000);
  EXPECT_EQ(walk->GetValue().Native(), u"bottom");
  root.reset();
}

}  // namespace
