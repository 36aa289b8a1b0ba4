#include "lightparser/QORLightXmlParserElement.h"

#include "framework/QORMemoryFailure.h"

// Elements made a block at a time; a block is filled before the next is made, and all go at once
// (no recursion through the tree, however deep or wide).
class QORLightXmlParserElement::Blocks {
 public:
  QORLightXmlParserElement* Make(QORUnicodeString name) {
    if (m_used == kBlockSize || m_blocks.empty()) {
      m_blocks.push_back(std::make_unique<QORLightXmlParserElement[]>(kBlockSize));
      m_used = 0;
    }
    QORLightXmlParserElement* made = &m_blocks.back()[m_used++];
    made->m_name = std::move(name);
    made->m_blocks = this;
    return made;
  }

 private:
  static constexpr std::size_t kBlockSize = 256;
  std::vector<std::unique_ptr<QORLightXmlParserElement[]>> m_blocks;
  std::size_t m_used = 0;
};

QORLightXmlParserElement::QORLightXmlParserElement() = default;
QORLightXmlParserElement::QORLightXmlParserElement(QORUnicodeString name) : m_name(std::move(name)) {}
QORLightXmlParserElement::~QORLightXmlParserElement() = default;

const QORLightXmlParserElement* QORLightXmlParserElement::GetNextChild(Position& position) const noexcept {
  const QORLightXmlParserElement* child = position;
  position = child ? child->m_next : nullptr;
  return child;
}

bool QORLightXmlParserElement::GetAttributeValue(std::u16string_view attribute, QORUnicodeString& value) const try {
  if (const QORUnicodeString* found = FindAttribute(attribute)) {
    value = *found;
    return true;
  }
  value.Clear();
  return false;
} catch (...) {
  QORNoteMemoryFailure();
  return false;
}

const QORUnicodeString* QORLightXmlParserElement::FindAttribute(std::u16string_view attribute) const noexcept {
  for (const auto& [name, value] : m_attributes)
    if (name.Native() == attribute) return &value;
  return nullptr;
}

QORLightXmlParserElement* QORLightXmlParserElement::AddChild(QORUnicodeString name) {
  if (!m_blocks) {
    m_ownBlocks = std::make_unique<Blocks>();
    m_blocks = m_ownBlocks.get();
  }
  QORLightXmlParserElement* added = m_blocks->Make(std::move(name));
  if (m_last)
    m_last->m_next = added;
  else
    m_first = added;
  m_last = added;
  ++m_childCount;
  return added;
}

void QORLightXmlParserElement::AddAttribute(QORUnicodeString name, QORUnicodeString value) {
  m_attributes.emplace_back(std::move(name), std::move(value));
}
