#pragma once
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/QORUnicodeString.h"
#include "lightparser/QORLightXmlParserElement.h"
#include "visualization/QORRep.h"

// The checks both document readers make of an element, and the reads of its attributes and text.
// Each answers false when the element breaks the format (the readers then refuse the document).
// Attributes a reader does not know are ignored; elements it does not know are refused.
class QORLightModelElementRules {
 public:
  using Element = QORLightXmlParserElement;

  // The element holds no text but blanks.
  static bool NoText(const Element& element) noexcept;
  // The element holds neither children nor text (attributes only).
  static bool Empty(const Element& element) noexcept;
  // The element holds no children (its text is its value).
  static bool TextOnly(const Element& element) noexcept { return element.GetChildCount() == 0; }

  // Calls `read` for each child in order; false as soon as one answers false. A name listed in
  // `once` may appear only once among the children.
  template <class Read>
  static bool Children(const Element& element, std::initializer_list<std::u16string_view> once, Read read) {
    std::vector<std::u16string_view> seen;
    Element::Position position = element.GetFirstChildPosition();
    while (position) {
      const Element* child = element.GetNextChild(position);
      const std::u16string_view name = child->GetName().Native();
      for (std::u16string_view single : once)
        if (name == single) {
          for (std::u16string_view earlier : seen)
            if (earlier == name) return false;
          seen.push_back(name);
        }
      if (!read(*child)) return false;
    }
    return true;
  }

  // The attribute's text ("" when absent).
  static std::u16string_view Attribute(const Element& element, std::u16string_view name) noexcept;
  static QORUnicodeString TextAttribute(const Element& element, std::u16string_view name);

  // Numeric attributes: absent or blank leaves `has` false (and answers true); otherwise the
  // number must read.
  static bool OptionalInt(const Element& element, std::u16string_view name, bool& has, int& value);
  static bool OptionalShort(const Element& element, std::u16string_view name, bool& has, unsigned short& value);
  static bool OptionalUnsigned(const Element& element, std::u16string_view name, bool& has, unsigned int& value);
  static bool OptionalDouble(const Element& element, std::u16string_view name, bool& has, double& value);
  static bool OptionalFloat(const Element& element, std::u16string_view name, bool& has, float& value);
  // A number that must be there.
  static bool RequiredInt(const Element& element, std::u16string_view name, int& value);

  // A "Buf"-like holder whose text is Base64 (only checked).
  static bool CheckedBase64(const Element& element);
  // A holder whose children are `Buf` (and, where the format has it, `AlternativeTextBuf`): the
  // representation of `Buf`; the other is checked and dropped.
  static bool RepHolder(const Element& element, bool alternative, QORRep_ptr& rep);
  // A "Thumbnail": an optional `Type` and one `Buf` of Base64 octets (checked).
  static bool Thumbnail(const Element& element);
  // A "Hyperlinks" element: `Hyperlink` children (`AnchorText`, `Address`, `AddressRelId`,
  // `AddressXmlId`, `Type`) and one optional `HiddenText` (`Text`).
  static bool Hyperlinks(const Element& element);
};
