/*
 * Keeps an XML tree in memory as elements linked through first-child and next-sibling pointers,
 * with names, attribute lists and texts held as views. Elements below a top come from the top's
 * Storage, which hands out records by moving a cursor through blocks and frees them together when
 * the top is destroyed. A tree grows either from views that must outlive it (MakeTop,
 * AddChildView) or by hand from copied texts (AddChild, AddAttribute, AppendValue, CopyChild).
 * Storage can go back to a mark, provided the elements made since are unlinked first.
 */
#include "lightparser/QORLightXmlParserElement.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "framework/QORMemoryFailure.h"

namespace {
using Element = QORLightXmlParserElement;

// Elements are made 256 at a time; other records in blocks of this size (a larger one gets a
// block of its own).
constexpr std::size_t kElementBlock = 256;
constexpr std::size_t kBlock = std::size_t{64} << 10;
// Sizes are rounded up to this, so that the cursor stays aligned for attribute records as well as
// for characters.
constexpr std::size_t kAlignment = alignof(std::max_align_t);
}  // namespace

Element::Storage::~Storage() = default;

Element* Element::Storage::NewElement() {
  if (m_elementBlocksUsed == 0 || m_usedInLast == kElementBlock) {
    // Blocks kept by a Rewind are taken before a new one is made. In a fresh storage the 257th
    // element finds m_usedInLast at 256 and becomes the first of the second block.
    if (m_elementBlocksUsed == m_elementBlocks.size()) {
      m_elementBlocks.push_back(std::make_unique<Element[]>(kElementBlock));
      m_bytes += kElementBlock * sizeof(Element);
    }
    ++m_elementBlocksUsed;
    m_usedInLast = 0;
  }
  Element* made = &m_elementBlocks[m_elementBlocksUsed - 1][m_usedInLast++];
  // A place used before a Rewind holds what was there.
  made->Clear();
  // Clear left the owner bit off, so the element uses the storage without deleting it.
  made->m_storage = this;
  return made;
}

void* Element::Storage::Allocate(std::size_t size) {
  // With an alignment of 16, 20 bytes become 32.
  size = (size + kAlignment - 1) & ~(kAlignment - 1);
  if (size <= static_cast<std::size_t>(m_end - m_top)) {
    std::byte* at = m_top;
    m_top += size;
    return at;
  }
  if (size > kBlock) {
    // A record of its own; the block being filled stays.
    m_own.reserve(m_own.size() + 1);
    auto bytes = std::make_unique_for_overwrite<std::byte[]>(size);
    std::byte* start = bytes.get();
    m_own.push_back({std::move(bytes), size});
    m_bytes += size;
    return start;
  }
  // The rest of the block being filled is passed over: with 60000 of its 65536 bytes used, a
  // request for 8000 opens the next block and leaves 5536 idle.
  if (m_blocksUsed == m_blocks.size()) {
    m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlock));
    m_bytes += kBlock;
  }
  std::byte* start = m_blocks[m_blocksUsed++].get();
  m_top = start + size;
  m_end = start + kBlock;
  return start;
}

// Elements and texts made after the mark are overwritten by later ones, so no pointer to them may
// be kept. Ordinary blocks stay counted in m_bytes.
void Element::Storage::Rewind(const Mark& mark) noexcept {
  m_elementBlocksUsed = mark.elementBlocks;
  m_usedInLast = mark.usedInLast;
  // The blocks of the usual size stay for what comes next; records of their own go.
  m_blocksUsed = mark.blocks;
  m_top = mark.top;
  m_end = mark.end;
  while (m_own.size() > mark.own) {
    m_bytes -= m_own.back().size;
    m_own.pop_back();
  }
}

// Copies the views only: their characters must already be in the storage or in a text that
// outlives the tree.
const Element::Attribute* Element::Storage::CopyAttributes(const Attribute* attributes, std::size_t count) {
  if (count == 0) return nullptr;
  auto* kept = static_cast<Attribute*>(Allocate(count * sizeof(Attribute)));
  std::uninitialized_copy_n(attributes, count, kept);
  return kept;
}

Element::Text Element::Storage::CopyText(std::u16string_view text) {
  if (text.empty()) return {};
  auto* kept = static_cast<char16_t*>(Allocate(text.size() * sizeof(char16_t)));
  std::memcpy(kept, text.data(), text.size() * sizeof(char16_t));
  return Text(std::u16string_view(kept, text.size()));
}

Element::QORLightXmlParserElement() = default;

Element::QORLightXmlParserElement(const QORUnicodeString& name) {
  OwnStorage();
  SetNameView(m_storage->CopyText(name.Native()));
}

Element::~QORLightXmlParserElement() {
  if (m_childCount & kOwnsStorage) delete m_storage;
}

// Only for an element without storage, as the pointer is overwritten. The bit is set after the
// allocation, so a throw leaves nothing to delete.
void Element::OwnStorage() {
  m_storage = new Storage;
  m_childCount |= kOwnsStorage;
}

std::unique_ptr<Element> Element::MakeTop(Text name) {
  auto top = std::make_unique<Element>();
  top->OwnStorage();
  top->SetNameView(name);
  return top;
}

const Element* Element::GetNextChild(Position& position) const noexcept {
  const Element* child = position;
  position = child ? child->m_next : nullptr;
  return child;
}

bool Element::GetAttributeValue(std::u16string_view attribute, QORUnicodeString& value) const try {
  if (const auto found = FindAttribute(attribute)) {
    value = *found;
    return true;
  }
  value.Clear();
  return false;
} catch (...) {
  QORNoteMemoryFailure();
  return false;
}

// The first match wins when a name occurs twice. An attribute with an empty value gives an empty
// Text, not nullopt.
std::optional<Element::Text> Element::FindAttribute(std::u16string_view attribute) const noexcept {
  for (const Attribute& a : GetAttributes())
    if (a.Name().Native() == attribute) return a.Value();
  return std::nullopt;
}

void Element::Clear() noexcept {
  m_name = m_value = nullptr;
  m_attributes = nullptr;
  m_first = nullptr;
  m_next = nullptr;
  m_storage = nullptr;
  m_nameSize = m_valueSize = m_attributeCount = m_childCount = 0;
}

// Needs at least one child: from a count of 0 the decrement would borrow from the owner bit. A
// caller that tracks the last child must set it back to `before`.
void Element::DropLastChild(Element* before) noexcept {
  if (before)
    before->m_next = nullptr;
  else
    m_first = nullptr;
  --m_childCount;
}

void Element::Append(Element* child) noexcept {
  // The reader adds children in order to the last element it opened; a tree built by hand walks
  // to its last child.
  if (!m_first) {
    m_first = child;
  } else {
    Element* last = m_first;
    while (last->m_next) last = const_cast<Element*>(last->m_next);
    last->m_next = child;
  }
  ++m_childCount;
}

Element* Element::AddChildView(Text name, Element*& last) {
  Element* added = m_storage->NewElement();
  added->SetNameView(name);
  AdoptChild(added, last);
  return added;
}

Element* Element::AddChild(const QORUnicodeString& name) {
  try {
    if (!m_storage) OwnStorage();
    Element* added = m_storage->NewElement();
    added->SetNameView(m_storage->CopyText(name.Native()));
    // Linked only once its name is copied, so that running out of memory leaves the children as
    // they were.
    Append(added);
    return added;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool Element::AddAttribute(const QORUnicodeString& name, const QORUnicodeString& value) {
  if (!m_storage) return false;
  try {
    // The list is made anew with one more: elements built by hand have few attributes.
    std::vector<Attribute> all(GetAttributes().begin(), GetAttributes().end());
    all.emplace_back(m_storage->CopyText(name.Native()), m_storage->CopyText(value.Native()));
    // The replaced list stays in the storage: four attributes added one by one leave 1+2+3+4 = 10
    // records, four of them in use.
    SetAttributeViews(m_storage->CopyAttributes(all.data(), all.size()), all.size());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Element::AppendValue(std::u16string_view text) {
  // Without storage nothing can be kept, hence false; an empty text is a success with nothing to
  // do.
  if (!m_storage || text.empty()) return m_storage != nullptr;
  try {
    std::u16string joined(GetValue().Native());
    joined += text;
    SetValueView(m_storage->CopyText(joined));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

namespace {
// A copy of `source` and its subtree in `storage`, its children in their order.
Element* CopySubtree(const Element& source, Element::Storage& storage) {
  // Texts are copied even where the source only views a document, so the copy does not depend on
  // the source's tree. Each level of nesting is one more recursive call.
  Element* copy = storage.NewElement();
  copy->SetNameView(storage.CopyText(source.GetName().Native()));
  std::vector<Element::Attribute> attributes;
  attributes.reserve(source.GetAttributes().size());
  for (const Element::Attribute& a : source.GetAttributes())
    attributes.emplace_back(storage.CopyText(a.Name().Native()), storage.CopyText(a.Value().Native()));
  copy->SetAttributeViews(storage.CopyAttributes(attributes.data(), attributes.size()), attributes.size());
  copy->SetValueView(storage.CopyText(source.GetValue().Native()));
  Element* last = nullptr;
  Element::Position position = source.GetFirstChildPosition();
  while (const Element* child = source.GetNextChild(position)) copy->AdoptChild(CopySubtree(*child, storage), last);
  return copy;
}
}  // namespace

const Element* Element::CopyChild(const Element& source) {
  if (!m_storage) OwnStorage();
  Element* copy = CopySubtree(source, *m_storage);
  // Linked after the whole subtree is copied, so the source may be this element itself. Copying x
  // under children a, b gives x, a, b.
  copy->m_next = m_first;
  m_first = copy;
  ++m_childCount;
  return copy;
}

// `last` may be null only when there are no children: otherwise m_first would be replaced and the
// earlier children lost from the list, though still counted.
void Element::AdoptChild(Element* child, Element*& last) noexcept {
  if (last)
    last->m_next = child;
  else
    m_first = child;
  last = child;
  ++m_childCount;
}
