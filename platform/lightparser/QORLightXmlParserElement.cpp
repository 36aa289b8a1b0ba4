#include "QORLightXmlParserElement.h"

QORLightXmlParserElement::~QORLightXmlParserElement() = default;

const QORLightXmlParserElement* QORLightXmlParserElement::GetNextChild(Position& position) const noexcept {
  const QORLightXmlParserElement* child = position;
  position = child ? child->m_next : nullptr;
  return child;
}

bool QORLightXmlParserElement::GetAttributeValue(std::u16string_view attribute, QORUnicodeString& value) const {
  if (const QORUnicodeString* found = FindAttribute(attribute)) {
    value = *found;
    return true;
  }
  value.Clear();
  return false;
}

const QORUnicodeString* QORLightXmlParserElement::FindAttribute(std::u16string_view attribute) const noexcept {
  for (const auto& [name, value] : m_attributes)
    if (name.Native() == attribute) return &value;
  return nullptr;
}

QORLightXmlParserElement* QORLightXmlParserElement::AddChild(QORUnicodeString name) {
  auto child = std::make_unique<QORLightXmlParserElement>(std::move(name));
  QORLightXmlParserElement* added = child.get();
  if (!m_children.empty()) m_children.back()->m_next = added;
  m_children.push_back(std::move(child));
  return added;
}

void QORLightXmlParserElement::AddAttribute(QORUnicodeString name, QORUnicodeString value) {
  m_attributes.emplace_back(std::move(name), std::move(value));
}
