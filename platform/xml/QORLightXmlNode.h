#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/QORUnicodeString.h"

// A text of the tree (an element's text or an attribute value), looked at once when it is set.
// Most texts of a light-model document are ASCII (the Base64 buffers that make up most of it,
// numbers, names): those are kept one byte a character, and marked plain when no character of them
// needs an escape in any context, so that they go out whole. Any other text is kept as it was
// given, in UTF-16. Internal to the light XML writer.
class QORLightXmlText {
 public:
  QORLightXmlText() = default;
  explicit QORLightXmlText(std::u16string_view text) {
    // Sums without early exits or branches, which the compiler turns into a few vector
    // instructions per block of characters: texts are most of a document.
    const char16_t* in = text.data();
    const std::size_t n = text.size();
    std::size_t wide = 0;
    std::size_t special = 0;  // characters that need an escape or a replacement in some context
    for (std::size_t i = 0; i < n; ++i) {
      const char16_t c = in[i];
      wide += c >= 0x80;
      special += (c < 0x20) + (c == u'"') + (c == u'&') + (c == u'<') + (c == u'>');
    }
    if (wide > 0) {
      m_text.emplace<std::u16string>(text);
      m_plain = false;
      return;
    }
    char* ascii = m_text.emplace<std::string>(n, '\0').data();
    for (std::size_t i = 0; i < n; ++i) ascii[i] = static_cast<char>(in[i]);
    m_plain = special == 0;
  }

  bool IsEmpty() const noexcept { return IsAscii() ? Ascii().empty() : Wide().empty(); }
  bool IsAscii() const noexcept { return std::holds_alternative<std::string>(m_text); }
  // An ASCII text in which no character needs an escape.
  bool IsPlain() const noexcept { return m_plain; }
  // The characters of an ASCII text, one byte each.
  std::string_view Ascii() const noexcept { return std::get<std::string>(m_text); }
  // The characters of any other text.
  std::u16string_view Wide() const noexcept { return std::get<std::u16string>(m_text); }
  QORUnicodeString Get() const {
    if (!IsAscii()) return QORUnicodeString(std::get<std::u16string>(m_text));
    const std::string_view ascii = Ascii();
    return QORUnicodeString(std::u16string(ascii.begin(), ascii.end()));
  }

 private:
  std::variant<std::string, std::u16string> m_text;
  bool m_plain = true;
};

// The element behind the handles: kept alive by its handles and by its parent. Names are checked
// plain ASCII names (see QORLightXmlElementItf) and kept one byte a character. Internal to the
// light XML writer.
class QORLightXmlNode {
 public:
  QORLightXmlNode() = default;
  QORLightXmlNode(const QORLightXmlNode&) = delete;
  QORLightXmlNode& operator=(const QORLightXmlNode&) = delete;
  // Ends the subtree that only this node keeps, with a list of its own instead of recursion, so
  // no depth of tree can exhaust the call stack.
  ~QORLightXmlNode() {
    std::vector<std::shared_ptr<QORLightXmlNode>> pending = std::move(children);
    while (!pending.empty()) {
      std::shared_ptr<QORLightXmlNode> node = std::move(pending.back());
      pending.pop_back();
      if (node && node.use_count() == 1) {
        try {
          pending.reserve(pending.size() + node->children.size());
        } catch (...) {
          // Memory ran out: this subtree ends by recursion instead, as the node goes now.
          continue;
        }
        for (auto& child : node->children) pending.push_back(std::move(child));
        node->children.clear();
      }
    }
  }

  struct Attribute {
    std::string name;
    QORLightXmlText value;
  };

  std::string name;
  std::vector<Attribute> attributes;
  QORLightXmlText value;
  std::vector<std::shared_ptr<QORLightXmlNode>> children;
  std::weak_ptr<QORLightXmlNode> parent;
};
