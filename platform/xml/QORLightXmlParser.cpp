#include "xml/QORLightXmlParser.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xml/QORLightXmlNode.h"

namespace {
// Character classes of the 7-bit range.
enum : std::uint8_t {
  kTextSpecial = 1,  // escaped in texts
  kAttrSpecial = 2,  // escaped in attribute values
  kForbidden = 4,    // never written
};

constexpr std::array<std::uint8_t, 128> MakeClasses() {
  std::array<std::uint8_t, 128> classes{};
  for (int c = 0; c < 0x20; ++c) classes[c] = kForbidden;
  classes['\t'] = kAttrSpecial;
  classes['\n'] = kAttrSpecial;
  classes['\r'] = kTextSpecial | kAttrSpecial;
  classes['&'] = kTextSpecial | kAttrSpecial;
  classes['<'] = kTextSpecial | kAttrSpecial;
  classes['>'] = kTextSpecial | kAttrSpecial;
  classes['"'] = kAttrSpecial;
  return classes;
}
constexpr std::array<std::uint8_t, 128> kClasses = MakeClasses();

constexpr char32_t kReplacement = 0xFFFD;

template <class Sink>
void WriteUtf8(Sink& out, char32_t cp) {
  if (cp < 0x80) {
    out.Write(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.Write(static_cast<char>(0xC0 | (cp >> 6)));
    out.Write(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.Write(static_cast<char>(0xE0 | (cp >> 12)));
    out.Write(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.Write(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.Write(static_cast<char>(0xF0 | (cp >> 18)));
    out.Write(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.Write(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.Write(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

const char* Escape(char16_t c) {
  switch (c) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'"': return "&quot;";
    case u'\t': return "&#9;";
    case u'\n': return "&#10;";
    case u'\r': return "&#13;";
    default: return "";
  }
}

// An ASCII text: a run of characters that go out as they are is written whole.
template <class Sink>
void WriteEscaped(Sink& out, std::string_view text, std::uint8_t special) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::uint8_t cls = kClasses[static_cast<unsigned char>(text[i])];
    if (!(cls & (special | kForbidden))) continue;
    out.Write(text.substr(start, i - start));
    if (cls & special)
      out.Write(Escape(static_cast<char16_t>(text[i])));
    else
      WriteUtf8(out, kReplacement);
    start = i + 1;
  }
  out.Write(text.substr(start));
}

// Any other text, character by character.
template <class Sink>
void WriteEscaped(Sink& out, std::u16string_view text, std::uint8_t special) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      const std::uint8_t cls = kClasses[c];
      if (cls & special)
        out.Write(Escape(c));
      else if (cls & kForbidden)
        WriteUtf8(out, kReplacement);
      else
        out.Write(static_cast<char>(c));
      continue;
    }
    char32_t cp = c;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      ++i;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) {
      cp = kReplacement;
    }
    WriteUtf8(out, cp);
  }
}

template <class Sink>
void WriteEscaped(Sink& out, const QORLightXmlText& text, std::uint8_t special) {
  if (text.IsPlain())
    out.Write(text.Ascii());
  else if (text.IsAscii())
    WriteEscaped(out, text.Ascii(), special);
  else
    WriteEscaped(out, text.Wide(), special);
}

template <class Sink>
void WriteStartTag(Sink& out, const QORLightXmlNode& node, bool empty) {
  out.Write('<');
  out.Write(node.name);
  for (const auto& attribute : node.attributes) {
    out.Write(' ');
    out.Write(attribute.name);
    out.Write("=\"");
    WriteEscaped(out, attribute.value, kAttrSpecial);
    out.Write('"');
  }
  out.Write(empty ? "/>" : ">");
}

template <class Sink>
void WriteEndTag(Sink& out, const QORLightXmlNode& node) {
  out.Write("</");
  out.Write(node.name);
  out.Write('>');
}

bool HasNamedChild(const QORLightXmlNode& node) {
  for (const auto& child : node.children)
    if (child && !child->name.empty()) return true;
  return false;
}

// Counts the bytes a document takes, through the same writers, so that the output is sized once.
class ByteCounter {
 public:
  void Write(std::string_view bytes) noexcept { m_size += bytes.size(); }
  void Write(char) noexcept { ++m_size; }
  std::size_t Size() const noexcept { return m_size; }

 private:
  std::size_t m_size = 0;
};

// The document of a named root. Walked with a stack of its own, so no depth of tree can exhaust
// the call stack.
template <class Sink>
void WriteDocument(const QORLightXmlNode* top, Sink& output) {
  output.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  struct Frame {
    const QORLightXmlNode* node;
    std::size_t next;
  };
  std::vector<Frame> stack;
  auto open = [&](const QORLightXmlNode* node) {
    const bool empty = node->value.IsEmpty() && !HasNamedChild(*node);
    WriteStartTag(output, *node, empty);
    if (empty) return;
    WriteEscaped(output, node->value, kTextSpecial);
    stack.push_back({node, 0});
  };
  open(top);
  while (!stack.empty()) {
    Frame& frame = stack.back();
    if (frame.next == frame.node->children.size()) {
      WriteEndTag(output, *frame.node);
      stack.pop_back();
      continue;
    }
    const QORLightXmlNode* child = frame.node->children[frame.next++].get();
    if (child && !child->name.empty()) open(child);
  }
}
}  // namespace

HRESULT QORLightXmlParser::GetXml(const QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& output) {
  const QORLightXmlNode* top = root.m_node.get();
  if (!top || top->name.empty()) return E_FAIL;
  // A document is large: its bytes are counted first and the output grows once.
  ByteCounter counter;
  WriteDocument(top, counter);
  output.Reserve(output.Size() + counter.Size());
  WriteDocument(top, output);
  return S_OK;
}
