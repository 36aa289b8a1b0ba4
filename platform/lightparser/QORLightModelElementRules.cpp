/*
 * Backs the shared element checks and attribute reads with the QORLightValueText readers. Numeric
 * reads pass through one template that keeps a missing number apart from a malformed one, and the
 * composite checks walk the children with a callback that accepts or refuses each. A false answer
 * goes straight up to the caller, so outputs may be partly written when a check fails.
 */
#include "lightparser/QORLightModelElementRules.h"

#include "lightparser/QORLightValueText.h"

using Rules = QORLightModelElementRules;

bool Rules::NoText(const Element& element) noexcept { return QORLightValueText::IsBlank(element.GetValue().Native()); }

bool Rules::Empty(const Element& element) noexcept { return element.GetChildCount() == 0 && NoText(element); }

// An absent attribute and one written empty give the same empty view; a caller that must tell them
// apart has to use FindAttribute itself.
std::u16string_view Rules::Attribute(const Element& element, std::u16string_view name) noexcept {
  const auto value = element.FindAttribute(name);
  return value ? value->Native() : std::u16string_view();
}

QORUnicodeString Rules::TextAttribute(const Element& element, std::u16string_view name) {
  return QORUnicodeString(std::u16string(Attribute(element, name)));
}

namespace {
// A blank attribute such as Type=" " counts as absent: `has` is false, the answer is true and the
// caller's value stays as it was. Text that `read` refuses gives false for both.
template <class Read>
bool Optional(const QORLightXmlParserElement& element, std::u16string_view name, bool& has, Read read) {
  const std::u16string_view text = Rules::Attribute(element, name);
  has = false;
  if (QORLightValueText::IsBlank(text)) return true;
  has = read(text);
  return has;
}
}  // namespace

bool Rules::OptionalInt(const Element& element, std::u16string_view name, bool& has, int& value) {
  return Optional(element, name, has, [&value](std::u16string_view t) { return QORLightValueText::ReadInt(t, value); });
}

bool Rules::OptionalShort(const Element& element, std::u16string_view name, bool& has, unsigned short& value) {
  return Optional(element, name, has,
                  [&value](std::u16string_view t) { return QORLightValueText::ReadShort(t, value); });
}

bool Rules::OptionalUnsigned(const Element& element, std::u16string_view name, bool& has, unsigned int& value) {
  return Optional(element, name, has,
                  [&value](std::u16string_view t) { return QORLightValueText::ReadUnsigned(t, value); });
}

bool Rules::OptionalDouble(const Element& element, std::u16string_view name, bool& has, double& value) {
  return Optional(element, name, has,
                  [&value](std::u16string_view t) { return QORLightValueText::ReadDouble(t, value); });
}

bool Rules::OptionalFloat(const Element& element, std::u16string_view name, bool& has, float& value) {
  return Optional(element, name, has,
                  [&value](std::u16string_view t) { return QORLightValueText::ReadFloat(t, value); });
}

bool Rules::RequiredInt(const Element& element, std::u16string_view name, int& value) {
  bool has = false;
  // OptionalInt answers true for a missing attribute, so `has` is what turns absence into a
  // refusal.
  return OptionalInt(element, name, has, value) && has;
}

bool Rules::CheckedBase64(const Element& element) {
  // Decoding is the check itself; the bytes are dropped on return.
  std::vector<unsigned char> bytes;
  return TextOnly(element) && QORLightValueText::ReadBase64(element.GetValue().Native(), bytes);
}

bool Rules::RepHolder(const Element& element, bool alternative, QORRep_ptr& rep) {
  if (!NoText(element)) return false;
  // A second `Buf` refuses the element, but a holder with no children passes and leaves `rep`
  // untouched.
  return Children(element, {u"Buf", u"AlternativeTextBuf"}, [&](const Element& child) {
    if (child.IsNamed(u"Buf")) return TextOnly(child) && QORLightValueText::ReadRep(child.GetValue().Native(), rep);
    // When `alternative` is false, this child falls through to the refusal below.
    if (alternative && child.IsNamed(u"AlternativeTextBuf")) {
      QORRep_ptr dropped;
      return TextOnly(child) && QORLightValueText::ReadRep(child.GetValue().Native(), dropped);
    }
    return false;
  });
}

bool Rules::Thumbnail(const Element& element) {
  bool has = false;
  int type = 0;
  // `Type` must read as a number if written, but its value is not passed on.
  if (!NoText(element) || !OptionalInt(element, u"Type", has, type)) return false;
  return Children(element, {u"Buf"},
                  [](const Element& child) { return child.IsNamed(u"Buf") && CheckedBase64(child); });
}

bool Rules::Hyperlinks(const Element& element) {
  if (!NoText(element)) return false;
  // `Hyperlink` is left out of the single names, so it may repeat.
  return Children(element, {u"HiddenText"}, [](const Element& child) {
    if (child.IsNamed(u"Hyperlink")) {
      bool has = false;
      int type = 0;
      return Empty(child) && OptionalInt(child, u"Type", has, type);
    }
    return child.IsNamed(u"HiddenText") && Empty(child);
  });
}
