#include "xml/QORLightXmlDocument.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "framework/QORMemoryFailure.h"

namespace {
using Node = QORLightXmlNode;

// Every record holds pointers and 32-bit numbers at most.
constexpr std::size_t kAlignment = 8;
// Blocks grow from a small first one (an element made apart holds little) to this size.
constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
// A record this large (the long texts, most of a document) gets a block of its own from the heap,
// where it can take the room of what the caller freed before it, such as the representations that
// the text was made of.
constexpr std::size_t kOwnBlock = 512;
// Blocks this large are mapped from the system and go back to it when they are freed, whatever the
// heap's own thresholds: a document gives its memory back as it is written out.
constexpr std::size_t kMapped = std::size_t{256} << 10;
// A text record's size is 32 bits; no text of a document comes near.
constexpr std::size_t kLargestText = UINT32_MAX / 4;

constexpr std::size_t Aligned(std::size_t size) noexcept { return (size + kAlignment - 1) & ~(kAlignment - 1); }

constexpr bool IsNameStart(char16_t c) noexcept {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
constexpr bool IsNameChar(char16_t c) noexcept {
  return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
}

template <class Unit>
std::size_t Hash(const Unit* units, std::size_t n) noexcept {
  std::size_t h = 1469598103934665603u;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ static_cast<unsigned char>(units[i])) * 1099511628211u;
  return h;
}

// Characters that need an escape in some context, or a replacement (controls XML 1.0 forbids).
constexpr bool IsSpecialAscii(char16_t c) noexcept {
  return c < 0x20 || c == u'"' || c == u'&' || c == u'<' || c == u'>';
}

// Writes the units as bytes; true when every unit was ASCII (otherwise the bytes are of no use).
// Sixteen units at a time where the processor has the vector instructions for it: texts are most
// of a document.
bool NarrowAscii(std::u16string_view text, char* out, bool& plain) noexcept {
  const char16_t* in = text.data();
  const std::size_t n = text.size();
  std::size_t i = 0;
  bool wide = false;
  bool special = false;
#ifdef __SSE2__
  __m128i any = _mm_setzero_si128();
  __m128i marked = _mm_setzero_si128();
  const __m128i space = _mm_set1_epi16(0x20);
  const __m128i quote = _mm_set1_epi16(u'"');
  const __m128i amp = _mm_set1_epi16(u'&');
  const __m128i lt = _mm_set1_epi16(u'<');
  const __m128i gt = _mm_set1_epi16(u'>');
  const auto mark = [&](__m128i v) {
    // A unit of 0x8000 or above compares below the space here; it is not ASCII anyway.
    return _mm_or_si128(
        _mm_or_si128(_mm_cmplt_epi16(v, space), _mm_cmpeq_epi16(v, quote)),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, amp), _mm_cmpeq_epi16(v, lt)), _mm_cmpeq_epi16(v, gt)));
  };
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
    any = _mm_or_si128(any, _mm_or_si128(a, b));
    marked = _mm_or_si128(marked, _mm_or_si128(mark(a), mark(b)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
  }
  wide = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(any, _mm_set1_epi16(static_cast<short>(0xFF80))),
                                           _mm_setzero_si128())) != 0xFFFF;
  special = _mm_movemask_epi8(marked) != 0;
#endif
  for (; i < n; ++i) {
    const char16_t c = in[i];
    wide = wide || c >= 0x80;
    special = special || IsSpecialAscii(c);
    out[i] = static_cast<char>(c);
  }
  plain = !special;
  return !wide;
}

bool IsHigh(char16_t c) noexcept { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) noexcept { return c >= 0xDC00 && c <= 0xDFFF; }

// The UTF-8 size of any text (a unit that is half of no pair counts the three bytes of its value).
std::size_t Utf8Size(std::u16string_view text, bool& plain) noexcept {
  std::size_t size = 0;
  plain = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      size += 1;
      if (IsSpecialAscii(c)) plain = false;
    } else if (c < 0x800) {
      size += 2;
    } else if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
      size += 4;
      ++i;
    } else {
      size += 3;
      if ((c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF) plain = false;
    }
  }
  return size;
}

void EncodeUtf8(std::u16string_view text, char* out) noexcept {
  auto* o = reinterpret_cast<unsigned char*>(out);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c < 0x80) {
      *o++ = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
      *o++ = static_cast<unsigned char>(0xC0 | (c >> 6));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
      *o++ = static_cast<unsigned char>(0xF0 | (c >> 18));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
      *o++ = static_cast<unsigned char>(0xE0 | (c >> 12));
      *o++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
      *o++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
  }
}
}  // namespace

QORLightXmlDocument* QORLightXmlDocument::Create() noexcept {
  QORLightXmlDocument* made = new (std::nothrow) QORLightXmlDocument;
  if (!made) QORNoteMemoryFailure();
  return made;
}

QORLightXmlDocument::~QORLightXmlDocument() { FreeBlocks(); }

QORLightXmlDocument::Block* QORLightXmlDocument::NewBlock(std::size_t size) noexcept {
  void* bytes = nullptr;
  if (size >= kMapped) {
    bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (bytes == MAP_FAILED) bytes = nullptr;
  } else {
    bytes = std::malloc(size);
  }
  if (!bytes) {
    // Noted, so that a generation whose tree lacks what memory refused fails.
    QORNoteMemoryFailure();
    return nullptr;
  }
  return new (bytes) Block{size, 0};
}

void QORLightXmlDocument::FreeBlock(Block* block) noexcept {
  if (!block) return;
  if (block->size >= kMapped)
    munmap(block, block->size);
  else
    std::free(block);
}

void QORLightXmlDocument::FreeBlocks() noexcept {
  for (Block* block : m_blocks) FreeBlock(block);
  m_blocks.clear();
  for (const Placed& placed : m_byAddress) FreeBlock(placed.block);
  m_byAddress.clear();
  m_lastWritten = nullptr;
  m_current = nullptr;
  m_top = m_end = nullptr;
  m_last = nullptr;
  m_lastBlock = nullptr;
}

void QORLightXmlDocument::Release() noexcept {
  // A document moved into another holds a reference on it: the chain is ended here, without
  // recursion.
  QORLightXmlDocument* document = this;
  while (document && --document->m_references == 0) {
    QORLightXmlDocument* next = document->m_movedTo;
    delete document;
    document = next;
  }
}

QORLightXmlDocument* QORLightXmlDocument::ResolveMoved() noexcept {
  QORLightXmlDocument* holder = this;
  while (holder->m_movedTo) holder = holder->m_movedTo;
  if (m_movedTo && m_movedTo != holder) {
    // Shortens the way for the next time.
    holder->AddRef();
    m_movedTo->Release();
    m_movedTo = holder;
  }
  return holder;
}

void* QORLightXmlDocument::Allocate(std::size_t size) noexcept {
  if (m_ended) return nullptr;
  size = Aligned(size);
  if (size < kOwnBlock && m_current && size <= static_cast<std::size_t>(m_end - m_top)) {
    std::byte* at = m_top;
    m_top += size;
    ++m_current->live;
    m_last = at;
    m_lastBlock = m_current;
    return at;
  }
  if (!RoomForBlocks(1)) return nullptr;
  constexpr std::size_t header = Aligned(sizeof(Block));
  if (size >= kOwnBlock) {
    Block* own = NewBlock(header + size);
    if (!own) return nullptr;
    m_blocks.push_back(own);
    own->live = 1;
    m_last = reinterpret_cast<std::byte*>(own) + header;
    m_lastBlock = own;
    return m_last;
  }
  const std::size_t capacity = header + (size > m_nextBlock ? size : m_nextBlock);
  Block* block = NewBlock(capacity);
  if (!block) return nullptr;
  m_blocks.push_back(block);
  m_current = block;
  std::byte* at = reinterpret_cast<std::byte*>(block) + header;
  m_top = at + size;
  m_end = reinterpret_cast<std::byte*>(block) + capacity;
  if (m_nextBlock < kLargestBlock) m_nextBlock *= 2;
  block->live = 1;
  m_last = at;
  m_lastBlock = block;
  return at;
}

bool QORLightXmlDocument::RoomForBlocks(std::size_t count) noexcept {
  const std::size_t needed = m_blocks.size() + count;
  if (needed <= m_blocks.capacity()) return true;
  try {
    // Grown by half again at least: many small documents may be moved into one.
    m_blocks.reserve(std::max(needed, m_blocks.capacity() + m_blocks.capacity() / 2 + 8));
    return true;
  } catch (...) {
    QORNoteMemoryFailure();
    return false;
  }
}

void QORLightXmlDocument::GiveBack(void* at) noexcept {
  if (at != m_last || !at) return;
  Block* block = m_lastBlock;
  m_last = nullptr;
  m_lastBlock = nullptr;
  if (block == m_current) {
    m_top = static_cast<std::byte*>(at);
    --block->live;
    return;
  }
  for (auto it = m_blocks.end(); it != m_blocks.begin();) {
    if (*--it == block) {
      m_blocks.erase(it);
      FreeBlock(block);
      return;
    }
  }
}

bool QORLightXmlDocument::BeginEnd() noexcept {
  if (m_ended || m_movedTo) return false;
  // The blocks by address, so that the block of a record is found by its address; a block that
  // goes keeps its place in the list, empty.
  try {
    m_byAddress.reserve(m_blocks.size());
  } catch (...) {
    QORNoteMemoryFailure();
    return false;
  }
  for (Block* block : m_blocks) m_byAddress.push_back({reinterpret_cast<const std::byte*>(block), block});
  m_blocks.clear();
  std::sort(m_byAddress.begin(), m_byAddress.end(), [](const Placed& a, const Placed& b) { return a.start < b.start; });
  // Nothing more is made in the block being filled: it may go.
  m_current = nullptr;
  m_top = m_end = nullptr;
  m_last = nullptr;
  m_ended = true;
  return true;
}

void QORLightXmlDocument::Written(const void* record) noexcept {
  if (!record || m_byAddress.empty()) return;
  const auto* at = static_cast<const std::byte*>(record);
  // Records come mostly in the order they were made: the block of the last one is tried first.
  Placed* found = m_lastWritten;
  if (!found || !found->block || at < found->start || at >= found->start + found->block->size) {
    auto it = std::upper_bound(m_byAddress.begin(), m_byAddress.end(), at,
                               [](const std::byte* p, const Placed& b) { return p < b.start; });
    if (it == m_byAddress.begin()) return;
    found = &*--it;
  }
  Placed& placed = *found;
  m_lastWritten = found;
  Block* block = placed.block;
  if (!block || at >= placed.start + block->size) return;
  if (--block->live == 0) {
    FreeBlock(block);
    placed.block = nullptr;
  }
}

void QORLightXmlDocument::End() noexcept {
  m_ended = true;
  FreeBlocks();
  m_byAddress.shrink_to_fit();
  m_names.clear();
  m_nameCount = 0;
}

QORLightXmlDocument::Node* QORLightXmlDocument::NewNode(const Node::Name* name) noexcept {
  void* at = Allocate(sizeof(Node));
  if (!at) return nullptr;
  Node* node = new (at) Node;
  node->name = name;
  return node;
}

bool QORLightXmlDocument::IsValidName(std::u16string_view name) noexcept {
  if (name.empty() || name.size() > 0xFFFF || !IsNameStart(name.front())) return false;
  for (char16_t c : name)
    if (!IsNameChar(c)) return false;
  return true;
}

const QORLightXmlDocument::Node::Name* QORLightXmlDocument::NewName(std::u16string_view name) noexcept {
  if (name.empty() || name.size() > 0xFFFF) return nullptr;
  try {
    if (m_names.empty()) m_names.resize(64);
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
  const auto equal = [&name](const Node::Name* kept) {
    const std::string_view bytes = kept->View();
    if (bytes.size() != name.size()) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i)
      if (static_cast<char16_t>(bytes[i]) != name[i]) return false;
    return true;
  };
  // A name given before was checked then: only a new one is.
  std::size_t mask = m_names.size() - 1;
  std::size_t slot = Hash(name.data(), name.size()) & mask;
  for (; m_names[slot]; slot = (slot + 1) & mask)
    if (equal(m_names[slot])) return m_names[slot];
  if (!IsValidName(name)) return nullptr;
  // A table that could not grow keeps one slot free, so that a search always ends.
  if (m_nameCount + 2 > m_names.size()) {
    QORNoteMemoryFailure();
    return nullptr;
  }
  void* at = Allocate(sizeof(Node::Name) + name.size());
  if (!at) return nullptr;
  auto* made = new (at) Node::Name{static_cast<std::uint32_t>(name.size())};
  char* bytes = reinterpret_cast<char*>(made + 1);
  for (std::size_t i = 0; i < name.size(); ++i) bytes[i] = static_cast<char>(name[i]);
  m_names[slot] = made;
  if (++m_nameCount * 2 > m_names.size()) {
    // Grown to keep the table half empty; a table that cannot grow still finds every name.
    try {
      std::vector<const Node::Name*> grown(m_names.size() * 2);
      mask = grown.size() - 1;
      for (const Node::Name* kept : m_names) {
        if (!kept) continue;
        const std::string_view view = kept->View();
        std::size_t s = Hash(view.data(), view.size()) & mask;
        while (grown[s]) s = (s + 1) & mask;
        grown[s] = kept;
      }
      m_names.swap(grown);
    } catch (...) {
    }
  }
  return made;
}

QORLightXmlDocument::Node::Text* QORLightXmlDocument::StoreText(std::size_t header, std::u16string_view text) noexcept {
  if (text.size() > kLargestText) return nullptr;
  // Most texts are ASCII: their bytes are written where they stay, in one pass.
  void* at = Allocate(header + text.size());
  if (!at) return nullptr;
  bool plain = true;
  auto* record = static_cast<char*>(at);
  if (NarrowAscii(text, record + header, plain)) {
    auto* made = new (record + header - sizeof(Node::Text)) Node::Text{static_cast<std::uint32_t>(text.size()), plain};
    return made;
  }
  GiveBack(at);
  const std::size_t size = Utf8Size(text, plain);
  at = Allocate(header + size);
  if (!at) return nullptr;
  record = static_cast<char*>(at);
  EncodeUtf8(text, record + header);
  return new (record + header - sizeof(Node::Text)) Node::Text{static_cast<std::uint32_t>(size), plain};
}

const QORLightXmlDocument::Node::Text* QORLightXmlDocument::NewText(std::u16string_view text) noexcept {
  return StoreText(sizeof(Node::Text), text);
}

QORLightXmlDocument::Node::Attribute* QORLightXmlDocument::NewAttribute(const Node::Name* name,
                                                                        std::u16string_view value) noexcept {
  static_assert(offsetof(Node::Attribute, value) + sizeof(Node::Text) == sizeof(Node::Attribute),
                "the value's bytes follow the attribute record");
  Node::Text* stored = StoreText(sizeof(Node::Attribute), value);
  if (!stored) return nullptr;
  auto* attribute =
      reinterpret_cast<Node::Attribute*>(reinterpret_cast<char*>(stored) - offsetof(Node::Attribute, value));
  attribute->next = nullptr;
  attribute->name = name;
  return attribute;
}

bool QORLightXmlDocument::Take(QORLightXmlDocument& other) noexcept {
  if (&other == this || other.m_movedTo || m_ended || other.m_ended) return false;
  if (!RoomForBlocks(other.m_blocks.size())) return false;
  m_blocks.insert(m_blocks.end(), other.m_blocks.begin(), other.m_blocks.end());
  other.m_blocks.clear();
  other.m_current = nullptr;
  other.m_top = other.m_end = nullptr;
  other.m_last = nullptr;
  other.m_lastBlock = nullptr;
  other.m_names.clear();
  other.m_nameCount = 0;
  AddRef();
  other.m_movedTo = this;
  return true;
}

std::u16string QORLightXmlDocument::Read(const Node::Text* text) {
  std::u16string out;
  if (!text) return out;
  const std::string_view bytes = text->View();
  out.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    auto next = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(bytes[i + k]) & 0x3F); };
    char32_t cp = c;
    std::size_t length = 1;
    if (c >= 0xF0) {
      cp = (static_cast<char32_t>(c & 0x07) << 18) | (next(1) << 12) | (next(2) << 6) | next(3);
      length = 4;
    } else if (c >= 0xE0) {
      cp = (static_cast<char32_t>(c & 0x0F) << 12) | (next(1) << 6) | next(2);
      length = 3;
    } else if (c >= 0xC0) {
      cp = (static_cast<char32_t>(c & 0x1F) << 6) | next(1);
      length = 2;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
    i += length;
  }
  return out;
}
