#include "QORLightXmlParserElement.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {
using Element = QORLightXmlParserElement;

// Elements are made 256 at a time; other records in blocks of this size (a larger one gets a
// block of its own).
constexpr std::size_t kElementBlock = 256;
constexpr std::size_t kBlock = std::size_t{64} << 10;
constexpr std::size_t kAlignment = alignof(std::max_align_t);
}  // namespace

Element::Storage::~Storage() = default;

Element* Element::Storage::NewElement() {
  if (m_elementBlocks.empty() || m_usedInLast == kElementBlock) {
    m_elementBlocks.push_back(std::make_unique<Element[]>(kElementBlock));
    m_usedInLast = 0;
    m_bytes += kElementBlock * sizeof(Element);
  }
  Element* made = &m_elementBlocks.back()[m_usedInLast++];
  made->m_storage = this;
  return made;
}

void* Element::Storage::Allocate(std::size_t size) {
  size = (size + kAlignment - 1) & ~(kAlignment - 1);
  if (size > static_cast<std::size_t>(m_end - m_top)) {
    const std::size_t block = std::max(size, kBlock);
    m_blocks.reserve(m_blocks.size() + 1);
    auto bytes = std::make_unique_for_overwrite<std::byte[]>(block);
    std::byte* start = bytes.get();
    m_blocks.push_back(std::move(bytes));
    m_bytes += block;
    if (block > kBlock) return start;  // a record of its own: the block being filled stays
    m_top = start;
    m_end = start + block;
  }
  std::byte* at = m_top;
  m_top += size;
  return at;
}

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

bool Element::GetAttributeValue(std::u16string_view attribute, QORUnicodeString& value) const {
  if (const auto found = FindAttribute(attribute)) {
    value = *found;
    return true;
  }
  value.Clear();
  return false;
}

std::optional<Element::Text> Element::FindAttribute(std::u16string_view attribute) const noexcept {
  for (const Attribute& a : GetAttributes())
    if (a.Name().Native() == attribute) return a.Value();
  return std::nullopt;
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
  if (last)
    last->m_next = added;
  else
    m_first = added;
  last = added;
  ++m_childCount;
  return added;
}

Element* Element::AddChild(const QORUnicodeString& name) {
  try {
    if (!m_storage) OwnStorage();
    Element* added = m_storage->NewElement();
    added->SetNameView(m_storage->CopyText(name.Native()));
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
    SetAttributeViews(m_storage->CopyAttributes(all.data(), all.size()), all.size());
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool Element::AppendValue(std::u16string_view text) {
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
