#include "xml/QORLightXmlElementItf.h"

#include <algorithm>

#include "xml/QORLightXmlNode.h"

namespace {
constexpr bool IsNameStart(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
constexpr bool IsNameChar(char16_t c) noexcept {
  return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

// A checked name, one byte a character.
std::string NarrowName(const QORUnicodeString& name) {
  const std::u16string& text = name.Native();
  return std::string(text.begin(), text.end());
}

bool SameName(const std::string& kept, const QORUnicodeString& name) noexcept {
  const std::u16string& text = name.Native();
  return std::equal(kept.begin(), kept.end(), text.begin(), text.end(),
                    [](char a, char16_t b) { return static_cast<char16_t>(a) == b; });
}

QORUnicodeString WideName(const std::string& name) {
  return QORUnicodeString(std::u16string(name.begin(), name.end()));
}
}  // namespace

bool QORLightXmlElementItf::IsValidName(const QORUnicodeString& name) noexcept {
  const std::u16string& text = name.Native();
  if (text.empty() || !IsNameStart(text.front())) return false;
  for (char16_t c : text)
    if (!IsNameChar(c)) return false;
  return true;
}

int QORLightXmlElementItf::SetName(const QORUnicodeString& name) {
  if (!m_node || !IsValidName(name)) return 0;
  m_node->name = NarrowName(name);
  return 1;
}

QORUnicodeString QORLightXmlElementItf::GetName() const { return m_node ? WideName(m_node->name) : QORUnicodeString(); }

int QORLightXmlElementItf::SetAttributeValue(const QORUnicodeString& name, const QORUnicodeString& value) {
  if (!m_node || !IsValidName(name)) return 0;
  for (auto& attribute : m_node->attributes) {
    if (SameName(attribute.name, name)) {
      attribute.value = QORLightXmlText(value.Native());
      return 1;
    }
  }
  m_node->attributes.push_back({NarrowName(name), QORLightXmlText(value.Native())});
  return 1;
}

int QORLightXmlElementItf::GetAttributeValue(const QORUnicodeString& name, QORUnicodeString& value) const {
  if (!m_node) return 0;
  for (const auto& attribute : m_node->attributes) {
    if (SameName(attribute.name, name)) {
      value = attribute.value.Get();
      return 1;
    }
  }
  return 0;
}

int QORLightXmlElementItf::GetAttributeCount() const noexcept {
  return m_node ? static_cast<int>(m_node->attributes.size()) : 0;
}

int QORLightXmlElementItf::GetAttribute(int index, QORUnicodeString& name, QORUnicodeString& value) const {
  if (index < 0 || index >= GetAttributeCount()) return 0;
  const auto& attribute = m_node->attributes[static_cast<std::size_t>(index)];
  name = WideName(attribute.name);
  value = attribute.value.Get();
  return 1;
}

int QORLightXmlElementItf::SetValue(const QORUnicodeString& text) {
  if (!m_node) return 0;
  m_node->value = QORLightXmlText(text.Native());
  return 1;
}

QORUnicodeString QORLightXmlElementItf::GetValue() const { return m_node ? m_node->value.Get() : QORUnicodeString(); }

int QORLightXmlElementItf::AddChild(const QORLightXmlElementItf& child) {
  if (!m_node || !child.m_node || !child.m_node->parent.expired()) return 0;
  // The child must not be this element or one of its ancestors (an element without children is
  // no one's ancestor).
  if (child.m_node == m_node) return 0;
  if (!child.m_node->children.empty())
    for (std::shared_ptr<QORLightXmlNode> up = m_node; up; up = up->parent.lock())
      if (up == child.m_node) return 0;
  child.m_node->parent = m_node;
  m_node->children.push_back(child.m_node);
  return 1;
}

int QORLightXmlElementItf::GetChildCount() const noexcept {
  return m_node ? static_cast<int>(m_node->children.size()) : 0;
}

QORLightXmlElementItf QORLightXmlElementItf::GetChild(int index) const {
  if (index < 0 || index >= GetChildCount()) return {};
  return QORLightXmlElementItf(m_node->children[static_cast<std::size_t>(index)]);
}
