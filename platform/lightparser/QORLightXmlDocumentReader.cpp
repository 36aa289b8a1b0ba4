#include "lightparser/QORLightXmlDocumentReader.h"

#include <algorithm>
#include <new>
#include <set>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "framework/QORAssert.h"
#include "framework/QORMemoryFailure.h"
#include "lightparser/QORLightUtf8Decoder.h"

namespace {
using Element = QORLightXmlParserElement;
using Text = Element::Text;
using Attribute = Element::Attribute;
using Reader = QORLightXmlDocumentReader;

// Why a read stopped: the text is not a document the reader takes, or it breaks one of the bounds
// on what reading it may cost (reported).
struct Refused {};
struct TooCostly {
  const char* why;
};

constexpr bool IsSpace(char32_t c) noexcept { return c == 0x20 || c == 0x9 || c == 0xD || c == 0xA; }

constexpr bool IsXmlChar(char32_t c) noexcept {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

constexpr bool IsNameStartChar(char32_t c) noexcept {
  return c == ':' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

constexpr bool IsNameChar(char32_t c) noexcept {
  return IsNameStartChar(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The first unit at or after `p` (before `end`) that plain text cannot pass over as it is: markup,
// a reference, a line end to normalise, any character outside printable ASCII and the BMP's
// ordinary range, and `stop` (the end of a value, or the "]" that may begin "]]>"). Eight units a
// step where the processor has the vector instructions: texts are most of a document.
const char16_t* PlainRun(const char16_t* p, const char16_t* end, char16_t stop) noexcept {
#ifdef __SSE2__
  const __m128i lt = _mm_set1_epi16(u'<');
  const __m128i amp = _mm_set1_epi16(u'&');
  const __m128i last = _mm_set1_epi16(static_cast<short>(stop));
  const __m128i space = _mm_set1_epi16(0x20);
  while (end - p >= 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: a unit of 0x8000 or above compares below the space and is looked at one by one.
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, lt), _mm_cmpeq_epi16(v, amp)),
                                     _mm_or_si128(_mm_cmpeq_epi16(v, last), _mm_cmplt_epi16(v, space)));
    const int mask = _mm_movemask_epi8(hit);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask)) / 2;
    p += 8;
  }
#endif
  for (; p < end; ++p) {
    const char16_t c = *p;
    if (c == u'<' || c == u'&' || c == stop || c < 0x20 || c >= 0x8000) return p;
  }
  return p;
}

class Scanner {
 public:
  // With `own`, the tree takes the text into its storage and its views point there.
  Scanner(std::u16string_view text, int maxDepth, const Reader::ItemReader& items, std::u16string* own = nullptr)
      : m_items(items),
        m_own(own),
        m_begin(text.data()),
        m_p(text.data()),
        m_end(text.data() + text.size()),
        m_maxDepth(static_cast<std::size_t>(maxDepth)),
        m_budget(Reader::kFixedBytes + text.size() / 8 * 7) {}

  std::unique_ptr<Element> Run() {
    if (m_p < m_end && *m_p == 0xFEFF) ++m_p;  // a byte-order mark
    if (Starts(u"<?xml") && m_end - m_p > 5 && IsSpace(m_p[5])) Declaration();
    Misc();
    if (Starts(u"<!")) throw Refused{};  // a document type declaration, or anything else of "<!"
    if (!At(u'<')) throw Refused{};
    std::unique_ptr<Element> root = Elements();
    Misc();
    if (m_p != m_end) throw Refused{};
    return root;
  }

 private:
  // The value being read of an open element: one view into the text while it is one run as it
  // reads, else a copy.
  struct Value {
    const char16_t* view = nullptr;
    std::size_t size = 0;
    bool copied = false;
  };
  struct Open {
    Element* element;
    std::u16string_view name;
    Value value;
    Element* last = nullptr;  // its last child so far
    // For an item (an element two levels below the root) handed to the item reader: where the
    // storage stood before it and the parent's last child before it.
    bool item = false;
    Element::Storage::Mark mark{};
    Element* before = nullptr;
  };

  // An item is whole: the item reader keeps it, drops it or refuses the text.
  void Whole(Element& root, Open& parent, Element& item, const Element::Storage::Mark& mark, Element* before) {
    switch (m_items(root, *parent.element, item)) {
      case Reader::Item::Keep:
        return;
      case Reader::Item::Dropped:
        parent.element->DropLastChild(before);
        parent.last = before;
        m_storage->Rewind(mark);
        return;
      case Reader::Item::Refused:
        break;
    }
    throw Refused{};
  }

  bool At(char16_t c) const noexcept { return m_p < m_end && *m_p == c; }
  bool Starts(std::u16string_view s) const noexcept {
    return static_cast<std::size_t>(m_end - m_p) >= s.size() && std::u16string_view(m_p, s.size()) == s;
  }
  void Expect(char16_t c) {
    if (!At(c)) throw Refused{};
    ++m_p;
  }
  bool SkipSpace() noexcept {
    const char16_t* start = m_p;
    while (m_p < m_end && IsSpace(*m_p)) ++m_p;
    return m_p != start;
  }

  // One character of the text (a unit, or a surrogate pair), which must be one XML allows.
  char32_t NextChar() {
    if (m_p == m_end) throw Refused{};
    char32_t c = *m_p++;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (m_p == m_end || *m_p < 0xDC00 || *m_p > 0xDFFF) throw Refused{};
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(*m_p++) - 0xDC00);
    }
    if (!IsXmlChar(c)) throw Refused{};
    return c;
  }

  std::u16string_view Name() {
    const char16_t* start = m_p;
    if (!IsNameStartChar(NextChar())) throw Refused{};
    while (m_p < m_end) {
      const char16_t c = *m_p;
      if (c < 0x80) {
        if (!IsNameChar(c)) break;
        ++m_p;
        continue;
      }
      const char16_t* at = m_p;
      if (!IsNameChar(NextChar())) {
        m_p = at;
        break;
      }
    }
    return {start, static_cast<std::size_t>(m_p - start)};
  }

  // '=' with blanks around it, then a quoted text of the characters `accept` takes.
  template <class Accept>
  std::u16string_view QuotedAfterEq(Accept accept) {
    SkipSpace();
    Expect(u'=');
    SkipSpace();
    if (!At(u'"') && !At(u'\'')) throw Refused{};
    const char16_t quote = *m_p++;
    const char16_t* start = m_p;
    while (m_p < m_end && *m_p != quote) {
      const char16_t* at = m_p;
      NextChar();
      if (!accept(*at)) throw Refused{};
    }
    const std::u16string_view value(start, static_cast<std::size_t>(m_p - start));
    Expect(quote);
    return value;
  }

  void Declaration() {
    m_p += 5;
    SkipSpace();
    if (!Starts(u"version")) throw Refused{};
    m_p += 7;
    // "1." and digits: any 1.x reads as 1.0 but 1.1, whose rules (its line ends, its names and
    // control characters) this reader does not follow; such a document is refused, not misread.
    const std::u16string_view version = QuotedAfterEq([](char16_t c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
    if (version.size() < 3 || version.substr(0, 2) != u"1." || version.find(u'.', 2) != std::u16string_view::npos ||
        version == u"1.1")
      throw Refused{};
    bool space = SkipSpace();
    if (space && Starts(u"encoding")) {
      m_p += 8;
      const std::u16string_view name = QuotedAfterEq([](char16_t c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' ||
               c == u'_' || c == u'-';
      });
      if (name.empty() || !((name[0] >= u'A' && name[0] <= u'Z') || (name[0] >= u'a' && name[0] <= u'z')))
        throw Refused{};
      space = SkipSpace();
    }
    if (space && Starts(u"standalone")) {
      m_p += 10;
      const std::u16string_view value = QuotedAfterEq([](char16_t c) { return c >= u'a' && c <= u'z'; });
      if (value != u"yes" && value != u"no") throw Refused{};
      SkipSpace();
    }
    if (!Starts(u"?>")) throw Refused{};
    m_p += 2;
  }

  void Misc() {
    while (true) {
      SkipSpace();
      if (Starts(u"<!--"))
        Comment();
      else if (Starts(u"<?"))
        ProcessingInstruction();
      else
        return;
    }
  }

  void Comment() {
    m_p += 4;
    while (true) {
      if (m_end - m_p >= 2 && m_p[0] == u'-' && m_p[1] == u'-') {
        // "--" may only end the comment.
        if (m_end - m_p >= 3 && m_p[2] == u'>') {
          m_p += 3;
          return;
        }
        throw Refused{};
      }
      NextChar();
    }
  }

  void ProcessingInstruction() {
    m_p += 2;
    const std::u16string_view target = Name();
    // The target "xml" in any case is kept for the declaration, which only starts a document.
    if (target.size() == 3 && (target[0] | 0x20) == u'x' && (target[1] | 0x20) == u'm' && (target[2] | 0x20) == u'l')
      throw Refused{};
    if (Starts(u"?>")) {
      m_p += 2;
      return;
    }
    if (!SkipSpace()) throw Refused{};
    while (!Starts(u"?>")) NextChar();
    m_p += 2;
  }

  // The bounds, checked whenever the tree grows, and before it takes `more` bytes.
  void CheckCost(const Element::Storage& storage) const { Ahead(storage, 0); }
  void Ahead(const Element::Storage& storage, std::size_t more) const {
    if (storage.Bytes() + m_scratchBytes + more > m_budget) throw TooCostly{"light model text holds more than it can"};
  }

  // Where a run of a value may go at most: one character past the longest value, so that a value
  // too long is known at once rather than at its end.
  const char16_t* Bounded(const Value& value) const noexcept {
    const std::size_t room = Reader::kMaxValue - std::min(value.size, Reader::kMaxValue) + 1;
    return static_cast<std::size_t>(m_end - m_p) > room ? m_p + room : m_end;
  }

  // A buffer the read keeps beside the tree, and the bytes of it counted against the bounds.
  struct Copy {
    std::u16string text;
    std::size_t counted = 0;
  };
  // Whatever the read keeps beside the tree counts against the bounds at its size of now: every
  // copy buffer (one a depth, kept once its element is closed), the attribute list of the start
  // tag being read and the names met in it.
  void Scratch(std::size_t& counted, std::size_t bytes) {
    const bool grew = bytes > counted;
    m_scratchBytes = m_scratchBytes - counted + bytes;
    counted = bytes;
    if (grew && m_storage) CheckCost(*m_storage);
  }
  void Scratch(Copy& copy) { Scratch(copy.counted, copy.text.capacity() * sizeof(char16_t)); }
  // Room in a copy for `more` units, counted before it is taken.
  void Grow(Copy& copy, std::size_t more) {
    const std::size_t needed = copy.text.size() + more;
    if (needed <= copy.text.capacity()) return;
    const std::size_t room = std::max(needed, 2 * copy.text.capacity());
    Scratch(copy.counted, room * sizeof(char16_t));
    copy.text.reserve(room);
    Scratch(copy);
  }

  // Values: a run of the text as it stands, or a character that a reference or a normalisation
  // gives.
  void AddRun(Value& value, Copy& copy, const char16_t* start, const char16_t* end) {
    const auto n = static_cast<std::size_t>(end - start);
    if (n == 0) return;
    if (value.size + n > Reader::kMaxValue) throw TooCostly{"light model value above 256 MiB"};
    if (!value.copied && value.size == 0) {
      value.view = start;
      value.size = n;
      return;
    }
    StartCopy(value, copy);
    Grow(copy, n);
    copy.text.append(start, n);
    value.size += n;
  }
  void AddChar(Value& value, Copy& copy, char32_t c) {
    if (value.size + 2 > Reader::kMaxValue) throw TooCostly{"light model value above 256 MiB"};
    StartCopy(value, copy);
    Grow(copy, 2);
    if (c >= 0x10000) {
      copy.text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      copy.text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
      value.size += 2;
    } else {
      copy.text += static_cast<char16_t>(c);
      ++value.size;
    }
  }
  void StartCopy(Value& value, Copy& copy) {
    if (value.copied) return;
    copy.text.clear();
    Grow(copy, value.size);
    copy.text.assign(value.view ? value.view : u"", value.size);
    value.copied = true;
  }
  Text Finish(const Value& value, const Copy& copy, Element::Storage& storage) {
    if (!value.copied) return Text(std::u16string_view(value.view ? value.view : u"", value.size));
    Ahead(storage, copy.text.size() * sizeof(char16_t));
    const Text kept = storage.CopyText(copy.text);
    CheckCost(storage);
    return kept;
  }

  // "&...;": the character it stands for.
  char32_t Reference() {
    ++m_p;
    if (At(u'#')) {
      ++m_p;
      const bool hex = At(u'x');
      if (hex) ++m_p;
      char32_t code = 0;
      std::size_t digits = 0;
      while (m_p < m_end && *m_p != u';') {
        const char16_t c = *m_p++;
        unsigned d = 0;
        if (c >= u'0' && c <= u'9')
          d = c - u'0';
        else if (hex && c >= u'a' && c <= u'f')
          d = c - u'a' + 10;
        else if (hex && c >= u'A' && c <= u'F')
          d = c - u'A' + 10;
        else
          throw Refused{};
        code = code * (hex ? 16 : 10) + d;
        if (code > 0x10FFFF) throw Refused{};
        ++digits;
      }
      Expect(u';');
      if (digits == 0 || !IsXmlChar(code)) throw Refused{};
      return code;
    }
    const std::u16string_view name = Name();
    Expect(u';');
    if (name == u"lt") return u'<';
    if (name == u"gt") return u'>';
    if (name == u"amp") return u'&';
    if (name == u"apos") return u'\'';
    if (name == u"quot") return u'"';
    // No document type declares any other.
    throw Refused{};
  }

  // An attribute value, normalised as XML does for an undeclared attribute.
  Text AttributeValue(Element::Storage& storage) {
    if (!At(u'"') && !At(u'\'')) throw Refused{};
    const char16_t quote = *m_p++;
    Value value;
    m_attributeCopy.text.clear();
    while (true) {
      const char16_t* start = m_p;
      m_p = PlainRun(m_p, Bounded(value), quote);
      AddRun(value, m_attributeCopy, start, m_p);
      if (m_p == m_end) throw Refused{};
      const char16_t c = *m_p;
      if (c == quote) {
        ++m_p;
        return Finish(value, m_attributeCopy, storage);
      }
      if (c == u'<') throw Refused{};
      if (c == u'&') {
        AddChar(value, m_attributeCopy, Reference());
      } else if (c == u'\t' || c == u'\n' || c == u'\r') {
        // A line end ("\r\n" is one) and a tab are a space.
        ++m_p;
        if (c == u'\r' && At(u'\n')) ++m_p;
        AddChar(value, m_attributeCopy, u' ');
      } else {
        const char16_t* at = m_p;
        NextChar();
        AddRun(value, m_attributeCopy, at, m_p);
      }
    }
  }

  // A start tag from its "<": the element's name and attributes; true for an empty element.
  bool StartTag(std::u16string_view& name, Element::Storage& storage) {
    ++m_p;
    name = Name();
    m_attributes.clear();
    m_names.clear();
    Scratch(m_namesCounted, 0);
    while (true) {
      const bool space = SkipSpace();
      if (At(u'>')) {
        ++m_p;
        return false;
      }
      if (Starts(u"/>")) {
        m_p += 2;
        return true;
      }
      if (!space) throw Refused{};
      const std::u16string_view attribute = Name();
      NewAttributeName(attribute);
      SkipSpace();
      Expect(u'=');
      SkipSpace();
      const Text value = AttributeValue(storage);
      if (m_attributes.size() == m_attributes.capacity()) {
        // The list's room, counted before it is taken.
        const std::size_t room = std::max<std::size_t>(16, 2 * m_attributes.capacity());
        Scratch(m_attributesCounted, room * sizeof(Attribute));
        m_attributes.reserve(room);
      }
      m_attributes.emplace_back(Text(attribute), value);
    }
  }

  // Each name once in a start tag, a repeat refused as soon as it comes: the first few names are
  // compared one by one, past them each goes into a tree of the names, whose nodes count against
  // the bounds (so a tag of ever more attributes is refused at the cost its text pays for).
  void NewAttributeName(std::u16string_view name) {
    static constexpr std::size_t kCompared = 16;
    // A node: the view, its links and colour, and what the allocator keeps beside it.
    static constexpr std::size_t kNodeBytes = sizeof(std::u16string_view) + 6 * sizeof(void*);
    if (m_attributes.size() < kCompared) {
      for (const Attribute& a : m_attributes)
        if (a.Name().Native() == name) throw Refused{};
      return;
    }
    if (m_names.empty())
      for (const Attribute& a : m_attributes) m_names.insert(a.Name().Native());
    if (!m_names.insert(name).second) throw Refused{};
    Scratch(m_namesCounted, m_names.size() * kNodeBytes);
  }

  void SetAttributes(Element& element, Element::Storage& storage) {
    if (m_attributes.empty()) return;
    // The tree's copy of the list, checked before it is made.
    Ahead(storage, m_attributes.size() * sizeof(Attribute));
    element.SetAttributeViews(storage.CopyAttributes(m_attributes.data(), m_attributes.size()), m_attributes.size());
    CheckCost(storage);
  }

  // The copy buffer of the value of the element open at a depth.
  Copy& CopyAt(std::size_t depth) {
    while (m_copies.size() <= depth) m_copies.emplace_back();
    return m_copies[depth];
  }

  // The root element from its "<" to its end, the elements inside it walked with a stack of
  // their own (no depth of document can exhaust the call stack).
  std::unique_ptr<Element> Elements() {
    std::unique_ptr<Element> root = Element::MakeTop(Text());
    Element::Storage& storage = root->GetStorage();
    m_storage = &storage;
    if (m_own) {
      // Nothing before the root left a view: the reading goes on in the kept text.
      const auto at = static_cast<std::size_t>(m_p - m_begin);
      storage.KeepText(std::move(*m_own));
      const std::u16string_view kept = storage.KeptText();
      m_begin = kept.data();
      m_p = m_begin + at;
      m_end = m_begin + kept.size();
    }
    std::u16string_view name;
    const bool empty = StartTag(name, storage);
    root->SetNameView(Text(name));
    SetAttributes(*root, storage);
    if (empty) return root;
    std::vector<Open> open;
    open.push_back({root.get(), name, {}, nullptr});
    while (true) {
      Open& current = open.back();
      Copy& copy = CopyAt(open.size() - 1);
      // Character data up to the next markup.
      const char16_t* start = m_p;
      m_p = PlainRun(m_p, Bounded(current.value), u']');
      AddRun(current.value, copy, start, m_p);
      if (m_p == m_end) throw Refused{};
      const char16_t c = *m_p;
      if (c == u'&') {
        AddChar(current.value, copy, Reference());
      } else if (c == u'\r') {
        // A line end ("\r\n" is one) reads as a line feed.
        ++m_p;
        if (At(u'\n')) ++m_p;
        AddChar(current.value, copy, u'\n');
      } else if (c == u']') {
        if (Starts(u"]]>")) throw Refused{};
        ++m_p;
        AddRun(current.value, copy, m_p - 1, m_p);
      } else if (c != u'<') {
        const char16_t* at = m_p;
        NextChar();
        AddRun(current.value, copy, at, m_p);
      } else if (Starts(u"</")) {
        m_p += 2;
        if (Name() != current.name) throw Refused{};
        SkipSpace();
        Expect(u'>');
        current.element->SetValueView(Finish(current.value, copy, storage));
        const Open closed = current;
        open.pop_back();
        if (open.empty()) return root;
        if (closed.item) Whole(*root, open.back(), *closed.element, closed.mark, closed.before);
      } else if (Starts(u"<!--")) {
        Comment();
      } else if (Starts(u"<![CDATA[")) {
        m_p += 9;
        CData(current.value, copy);
      } else if (Starts(u"<?")) {
        ProcessingInstruction();
      } else if (Starts(u"<!")) {
        throw Refused{};
      } else {
        if (open.size() >= m_maxDepth) throw Refused{};
        const bool item = m_items && open.size() == 2;
        const Element::Storage::Mark mark = storage.GetMark();
        Element* before = current.last;
        const bool childEmpty = StartTag(name, storage);
        Element* child = current.element->AddChildView(Text(name), current.last);
        CheckCost(storage);
        SetAttributes(*child, storage);
        if (childEmpty) {
          if (item) Whole(*root, current, *child, mark, before);
        } else {
          open.push_back({child, name, {}, nullptr, item, mark, before});
          CopyAt(open.size() - 1).text.clear();
        }
      }
    }
  }

  // A CDATA section's characters, from after its "<![CDATA[" to after its "]]>".
  void CData(Value& value, Copy& copy) {
    while (true) {
      const char16_t* start = m_p;
      // "<" and "&" are characters here.
      while (true) {
        m_p = PlainRun(m_p, Bounded(value), u']');
        if (m_p < m_end && (*m_p == u'<' || *m_p == u'&')) {
          ++m_p;
          continue;
        }
        break;
      }
      AddRun(value, copy, start, m_p);
      if (m_p == m_end) throw Refused{};
      if (Starts(u"]]>")) {
        m_p += 3;
        return;
      }
      const char16_t c = *m_p;
      if (c == u'\r') {
        ++m_p;
        if (At(u'\n')) ++m_p;
        AddChar(value, copy, u'\n');
      } else {
        const char16_t* at = m_p;
        NextChar();
        AddRun(value, copy, at, m_p);
      }
    }
  }

  const Reader::ItemReader& m_items;
  std::u16string* m_own;
  const char16_t* m_begin;
  const char16_t* m_p;
  const char16_t* m_end;
  std::size_t m_maxDepth;
  std::size_t m_budget;
  std::size_t m_scratchBytes = 0;
  Element::Storage* m_storage = nullptr;
  std::vector<Attribute> m_attributes;
  std::size_t m_attributesCounted = 0;
  std::set<std::u16string_view> m_names;
  std::size_t m_namesCounted = 0;
  Copy m_attributeCopy;
  std::vector<Copy> m_copies;
};

HRESULT Read(std::u16string_view text, int maxDepth, std::unique_ptr<QORLightXmlParserElement>& root,
             const Reader::ItemReader& items, std::u16string* own = nullptr) {
  root.reset();
  if (maxDepth < 1) return E_FAIL;
  try {
    Scanner scanner(text, maxDepth, items, own);
    root = scanner.Run();
    return S_OK;
  } catch (const Refused&) {
  } catch (const TooCostly& stop) {
    QOR_REPORT(QOR_ASSERT_BOOL, stop.why);
  } catch (const std::bad_alloc&) {
    QORNoteMemoryFailure();
    QOR_REPORT(QOR_ASSERT_BOOL, "light model text holds more than memory");
  } catch (...) {
    // Whatever else an item reader met ends the read too.
  }
  root.reset();
  return E_FAIL;
}
}  // namespace

HRESULT QORLightXmlDocumentReader::ReadBytes(std::string_view bytes, int maxDepth,
                                             std::unique_ptr<QORLightXmlParserElement>& root, const ItemReader& items) {
  root.reset();
  std::u16string text;
  try {
    // Never more UTF-16 units than UTF-8 bytes.
    text.reserve(bytes.size());
    QORLightUtf8Decoder decoder(text);
    if (!decoder.Put(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) || !decoder.Complete())
      return E_FAIL;
  } catch (const std::bad_alloc&) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  const std::u16string_view view = text;
  return Read(view, maxDepth, root, items, &text);
}

HRESULT QORLightXmlDocumentReader::ReadText(std::u16string_view text, int maxDepth,
                                            std::unique_ptr<QORLightXmlParserElement>& root, const ItemReader& items) {
  return Read(text, maxDepth, root, items);
}
