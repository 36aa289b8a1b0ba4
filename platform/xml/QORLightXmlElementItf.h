#pragma once
#include <memory>

#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

class QORLightXmlNode;
class QORLightXmlParser;

// A handle on an element of a light XML tree. Handles share their element: a child added to its
// parent stays live, so what is set on it afterwards shows in the tree. A null handle (made by the
// default constructor) degrades safely: its setters answer 0 and its getters the empty text or 0.
//
// The setters answer non-zero on success. Names of elements and attributes must be plain names:
// an ASCII letter or "_" first, then ASCII letters, digits, "_", "-" or "."; any other name is
// refused, so that no name can break the document. Texts and attribute values may hold any
// character: the output escapes them (see QORLightXmlParser).
class QOR_PLATFORM_API QORLightXmlElementItf {
 public:
  QORLightXmlElementItf() noexcept = default;

  bool IsNull() const noexcept { return !m_node; }
  explicit operator bool() const noexcept { return m_node != nullptr; }
  // Both handles on the same element.
  bool IsSameElement(const QORLightXmlElementItf& other) const noexcept { return m_node == other.m_node; }

  int SetName(const QORUnicodeString& name);
  QORUnicodeString GetName() const;

  // Sets an attribute; a name already set keeps its place and takes the new value, a new name goes
  // after the others, so the output keeps the order in which attributes were first set.
  int SetAttributeValue(const QORUnicodeString& name, const QORUnicodeString& value);
  // 1 with the value when the attribute is set, else 0 with the value left as it was.
  int GetAttributeValue(const QORUnicodeString& name, QORUnicodeString& value) const;
  int GetAttributeCount() const noexcept;
  // The attribute at a 0-based position: 1, or 0 past either end.
  int GetAttribute(int index, QORUnicodeString& name, QORUnicodeString& value) const;

  // The element's text (written before its children).
  int SetValue(const QORUnicodeString& text);
  QORUnicodeString GetValue() const;

  // Appends a child. Refused for a null child, a child that already has a parent, and the element
  // itself or one of its ancestors (a tree never becomes a cycle).
  int AddChild(const QORLightXmlElementItf& child);
  int GetChildCount() const noexcept;
  // The child at a 0-based position; a null handle past either end.
  QORLightXmlElementItf GetChild(int index) const;

  // True for a name the writer accepts.
  static bool IsValidName(const QORUnicodeString& name) noexcept;

 protected:
  explicit QORLightXmlElementItf(std::shared_ptr<QORLightXmlNode> node) noexcept : m_node(std::move(node)) {}

 private:
  friend class QORLightXmlParser;
  std::shared_ptr<QORLightXmlNode> m_node;
};
