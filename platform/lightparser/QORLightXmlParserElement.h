#pragma once
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

// One element of a light-model document as the parser read it: its name, its attributes in document
// order, its text (character data and CDATA, concatenated) and its element children. The tree is
// owned by its root; an element is valid as long as the root is. The elements below a root are
// made in blocks that the root holds and frees together: a document has many thousands of them.
class QOR_PLATFORM_API QORLightXmlParserElement {
 public:
  // Walks the children: the position of the first child (null when none); GetNextChild hands out
  // the child at a position and moves the position on (null after the last child).
  using Position = const QORLightXmlParserElement*;

  QORLightXmlParserElement();
  explicit QORLightXmlParserElement(QORUnicodeString name);
  QORLightXmlParserElement(const QORLightXmlParserElement&) = delete;
  QORLightXmlParserElement& operator=(const QORLightXmlParserElement&) = delete;
  ~QORLightXmlParserElement();

  const QORUnicodeString& GetName() const noexcept { return m_name; }
  bool IsNamed(std::u16string_view name) const noexcept { return m_name.Native() == name; }

  Position GetFirstChildPosition() const noexcept { return m_first; }
  // The child at `position` (null for a null position); `position` becomes the next sibling.
  const QORLightXmlParserElement* GetNextChild(Position& position) const noexcept;
  int GetChildCount() const noexcept { return m_childCount; }

  // The value of an attribute: true and the value when the element has it, else false and `value`
  // emptied.
  bool GetAttributeValue(std::u16string_view attribute, QORUnicodeString& value) const;
  // The attribute's value, or null when the element has none of that name.
  const QORUnicodeString* FindAttribute(std::u16string_view attribute) const noexcept;
  const std::vector<std::pair<QORUnicodeString, QORUnicodeString>>& GetAttributes() const noexcept {
    return m_attributes;
  }

  // The text of the element (without that of its children).
  const QORUnicodeString& GetValue() const noexcept { return m_value; }

  // Building, for the parser.
  QORLightXmlParserElement* AddChild(QORUnicodeString name);
  void AddAttribute(QORUnicodeString name, QORUnicodeString value);
  // Makes room for `count` attributes in all, so that adding them allocates once.
  void ReserveAttributes(std::size_t count) { m_attributes.reserve(count); }
  void AppendValue(std::u16string_view text) { m_value.Native().append(text); }

 private:
  class Blocks;

  QORUnicodeString m_name;
  std::vector<std::pair<QORUnicodeString, QORUnicodeString>> m_attributes;
  QORUnicodeString m_value;
  // The blocks that hold every element below this one, when this element is the top of a tree;
  // `m_blocks` is where this element's children are made (its own or its top's).
  std::unique_ptr<Blocks> m_ownBlocks;
  Blocks* m_blocks = nullptr;
  // The children in order, a list through each child's next sibling.
  QORLightXmlParserElement* m_first = nullptr;
  QORLightXmlParserElement* m_last = nullptr;
  int m_childCount = 0;
  const QORLightXmlParserElement* m_next = nullptr;
};
