#include "xml/QORLightXmlParser.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "framework/QORLargeBuffer.h"
#include "framework/QORMemoryFailure.h"
#include "xml/QORLightXmlDocument.h"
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

const char* Escape(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:
      return "";
  }
}

constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// A kept text that is not plain: its UTF-8 (with the three-byte form of a unit that was half of no
// pair) written with the escapes of the context, and U+FFFD for what XML 1.0 forbids. Runs that go
// out as they are are written whole.
template <class Sink>
void WriteEscaped(Sink& out, std::string_view text, std::uint8_t special) {
  std::size_t start = 0;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      const std::uint8_t cls = kClasses[c];
      if (!(cls & (special | kForbidden))) {
        ++i;
        continue;
      }
      out.Write(text.substr(start, i - start));
      if (cls & special)
        out.Write(Escape(static_cast<char>(c)));
      else
        out.Write(kReplacementBytes);
      start = ++i;
      continue;
    }
    const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
    // A surrogate half (0xED 0xA0..0xBF) and the non-characters U+FFFE and U+FFFF are replaced.
    const auto second = i + 1 < n ? static_cast<unsigned char>(text[i + 1]) : 0u;
    const auto third = i + 2 < n ? static_cast<unsigned char>(text[i + 2]) : 0u;
    const bool replaced =
        (c == 0xED && second >= 0xA0) || (c == 0xEF && second == 0xBF && (third == 0xBE || third == 0xBF));
    if (replaced) {
      out.Write(text.substr(start, i - start));
      out.Write(kReplacementBytes);
      start = i + length;
    }
    i += length;
  }
  out.Write(text.substr(start));
}

template <class Sink>
void WriteText(Sink& out, const QORLightXmlNode::Text& text, std::uint8_t special) {
  if (text.plain)
    out.Write(text.View());
  else
    WriteEscaped(out, text.View(), special);
}

template <class Sink>
void WriteStartTag(Sink& out, const QORLightXmlNode& node, bool empty) {
  out.Write('<');
  out.Write(node.name->View());
  for (const QORLightXmlNode::Attribute* attribute = node.attributes; attribute; attribute = attribute->next) {
    out.Write(' ');
    out.Write(attribute->name->View());
    out.Write("=\"");
    WriteText(out, attribute->value, kAttrSpecial);
    out.Write('"');
  }
  out.Write(empty ? "/>" : ">");
}

template <class Sink>
void WriteEndTag(Sink& out, const QORLightXmlNode& node) {
  out.Write("</");
  out.Write(node.name->View());
  out.Write('>');
}

bool HasNamedChild(const QORLightXmlNode& node) {
  for (const QORLightXmlNode* child = node.first; child; child = child->next)
    if (child->name) return true;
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

// Turns what the writers write into a UTF-16 text, a piece of UTF-8 at a time through a small
// buffer, each piece cut between characters (what the writers write is well-formed UTF-8).
class Utf16Output {
 public:
  explicit Utf16Output(std::u16string& text) noexcept : m_text(text) {}
  Utf16Output(const Utf16Output&) = delete;
  Utf16Output& operator=(const Utf16Output&) = delete;
  ~Utf16Output() { Convert(m_used); }

  void Write(std::string_view bytes) {
    while (bytes.size() > kBuffer - m_used) {
      const std::size_t count = kBuffer - m_used;
      std::memcpy(m_buffer + m_used, bytes.data(), count);
      m_used = kBuffer;
      bytes.remove_prefix(count);
      Convert(WholeCharacters());
    }
    std::memcpy(m_buffer + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
  }
  void Write(char byte) {
    if (m_used == kBuffer) Convert(WholeCharacters());
    m_buffer[m_used++] = byte;
  }

 private:
  // How many bytes of the buffer hold whole characters: all but a character cut at its end.
  std::size_t WholeCharacters() const noexcept {
    std::size_t start = m_used;
    for (std::size_t back = 0; back < 4 && start > 0; ++back) {
      const auto c = static_cast<unsigned char>(m_buffer[--start]);
      if ((c & 0xC0) != 0x80) {
        const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return start + length <= m_used ? m_used : start;
      }
    }
    return m_used;
  }
  // Converts the first `count` bytes and keeps the rest for the next piece.
  void Convert(std::size_t count) {
    QORAppendUtf8ToUtf16(std::string_view(m_buffer, count), m_text);
    std::memmove(m_buffer, m_buffer + count, m_used - count);
    m_used -= count;
  }
  static constexpr std::size_t kBuffer = 16384;
  std::u16string& m_text;
  char m_buffer[kBuffer];
  std::size_t m_used = 0;
};

// Nothing to do with what was written.
struct KeepWritten {
  void operator()(const void*) const noexcept {}
};

// The document of a named root. Walked through the parent links, so no depth of tree can exhaust
// the call stack, and nothing is allocated. `done` is told of each record once it is written out.
template <class Sink, class Done = KeepWritten>
void WriteDocument(const QORLightXmlNode* top, Sink& output, Done done = {}) {
  output.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const QORLightXmlNode* node = top;
  while (true) {
    // Down: the start tag, the text, then the first named child.
    const bool empty = !node->value && !HasNamedChild(*node);
    WriteStartTag(output, *node, empty);
    for (const QORLightXmlNode::Attribute* attribute = node->attributes; attribute;) {
      const QORLightXmlNode::Attribute* next = attribute->next;
      done(attribute);
      attribute = next;
    }
    const QORLightXmlNode* child = nullptr;
    if (!empty) {
      if (node->value) {
        WriteText(output, *node->value, kTextSpecial);
        done(node->value);
      }
      for (child = node->first; child && !child->name; child = child->next) {
      }
    }
    if (child) {
      node = child;
      continue;
    }
    if (!empty) WriteEndTag(output, *node);
    // Up: the next named sibling, ending the elements left on the way.
    while (true) {
      const QORLightXmlNode* sibling = node == top ? nullptr : node->next;
      while (sibling && !sibling->name) sibling = sibling->next;
      const QORLightXmlNode* parent = node->parent;
      const bool last = node == top;
      done(node);
      if (last) return;
      if (sibling) {
        node = sibling;
        break;
      }
      node = parent;
      WriteEndTag(output, *node);
    }
  }
}
}  // namespace

HRESULT QORLightXmlParser::GetXml(const QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& output) {
  const QORLightXmlNode* top = root.Element();
  if (!top || !top->name) return E_FAIL;
  try {
    // A document is large: its bytes are counted first and the output grows once.
    ByteCounter counter;
    WriteDocument(top, counter);
    output.Reserve(output.Size() + counter.Size());
    WriteDocument(top, output);
  } catch (const std::bad_alloc&) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QORLightXmlParser::TakeXml(QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& output) {
  const QORLightXmlNode* top = root.Element();
  if (!top || !top->name) return E_FAIL;
  QORLightXmlDocument* document = root.Storage();
  try {
    ByteCounter counter;
    WriteDocument(top, counter);
    output.Reserve(output.Size() + counter.Size());
  } catch (const std::bad_alloc&) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  // From here nothing can fail: the room is there.
  if (!document->BeginEnd()) return E_FAIL;
  WriteDocument(top, output, [document](const void* record) { document->Written(record); });
  document->End();
  return S_OK;
}

HRESULT QORLightXmlParser::TakeXml(QORLightXmlElementItf& root, QORUnicodeString& text, std::size_t maxBytes) {
  const QORLightXmlNode* top = root.Element();
  if (!top || !top->name) return E_FAIL;
  QORLightXmlDocument* document = root.Storage();
  std::u16string wide;
  try {
    ByteCounter counter;
    WriteDocument(top, counter);
    if (counter.Size() > maxBytes) return E_FAIL;
    wide.reserve(counter.Size());  // never more UTF-16 units than UTF-8 bytes
  } catch (const std::bad_alloc&) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  QORAdviseLargeBuffer(wide.data(), wide.capacity() * sizeof(char16_t));
  // From here nothing can fail: the room is there.
  if (!document->BeginEnd()) return E_FAIL;
  {
    Utf16Output output(wide);
    WriteDocument(top, output, [document](const void* record) { document->Written(record); });
  }
  document->End();
  // Text of many multi-byte characters: give back what the estimate took too much.
  if (wide.size() < wide.capacity() / 2) wide.shrink_to_fit();
  text = QORUnicodeString(std::move(wide));
  return S_OK;
}
