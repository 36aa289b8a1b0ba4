#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An element as Xerces-C reads it back from a document: its name, attributes in document order,
// the concatenation of its text and CDATA children, and its element children.
struct QORTestXmlNode {
  std::u16string name;
  std::vector<std::pair<std::u16string, std::u16string>> attributes;
  std::u16string text;
  std::vector<QORTestXmlNode> children;

  // The value of an attribute, or null when the element has none of that name.
  const std::u16string* Attribute(std::u16string_view attribute) const;
  // The first child of that name, or null.
  const QORTestXmlNode* Child(std::u16string_view child) const;
};

// Parses a document with Xerces-C (no DTD loading, no namespaces, no validation, external entities
// refused). Returns false with the parser's messages in *error when the bytes are not well-formed.
bool QORTestParseXml(std::string_view bytes, QORTestXmlNode* root, std::string* error);
