#pragma once
#include <cstdint>
#include <string_view>

// One element of a light XML tree, as its document (QORLightXmlDocument) stores it: every piece is
// a record made in the document's blocks, linked by plain pointers, and freed with the document.
// Internal to the light XML writer.
struct QORLightXmlNode {
  // A checked element or attribute name, one byte a character; the document keeps one record per
  // name it was given.
  struct Name {
    std::uint32_t size;
    std::string_view View() const noexcept { return {reinterpret_cast<const char*>(this + 1), size}; }
  };

  // A text as it was set, in UTF-8 (a UTF-16 unit that is half of no pair is kept in the three-byte
  // form of its value, so that the text reads back exactly as given), followed by its bytes.
  // `plain`: no character of it needs an escape or a replacement in any context, so it goes out as
  // it is.
  struct Text {
    std::uint32_t size;
    bool plain;
    std::string_view View() const noexcept { return {reinterpret_cast<const char*>(this + 1), size}; }
  };

  // An attribute, its value record right behind it. Attributes keep the order of first setting.
  struct Attribute {
    Attribute* next;
    const Name* name;
    Text value;
  };

  const Name* name = nullptr;   // null: unnamed
  const Text* value = nullptr;  // null: no text
  Attribute* attributes = nullptr;
  QORLightXmlNode* parent = nullptr;
  QORLightXmlNode* first = nullptr;
  QORLightXmlNode* last = nullptr;
  QORLightXmlNode* next = nullptr;
  std::uint32_t childCount = 0;
};
