#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

// One element of a light-model document as the parser read it: its name, its attributes in document
// order, its text (character data and CDATA, concatenated) and its element children. The tree is
// owned by its top element; an element is valid as long as the top is. Names, values and texts are
// views: into the document text where they stand there as they read (most of them, the long
// Base64 texts among them), else into copies that the tree keeps. The elements below a top are
// made in blocks that the top holds and frees together: a document has many thousands of them.
class QOR_PLATFORM_API QORLightXmlParserElement {
 public:
  // A text of the tree: a view, compared and read as such, that a QORUnicodeString can be made of.
  class Text {
   public:
    constexpr Text() noexcept = default;
    constexpr Text(std::u16string_view text) noexcept  // NOLINT: a view is a text
        : m_data(text.data()), m_size(text.size()) {}
    std::u16string_view Native() const noexcept { return {m_data, m_size}; }
    bool IsEmpty() const noexcept { return m_size == 0; }
    operator QORUnicodeString() const { return QORUnicodeString(std::u16string(Native())); }  // NOLINT

   private:
    const char16_t* m_data = nullptr;
    std::size_t m_size = 0;
  };
  // An attribute as the tree keeps it (two views, their lengths packed).
  class Attribute {
   public:
    Attribute(Text name, Text value) noexcept
        : m_name(name.Native().data()),
          m_value(value.Native().data()),
          m_nameSize(static_cast<std::uint32_t>(name.Native().size())),
          m_valueSize(static_cast<std::uint32_t>(value.Native().size())) {}
    Text Name() const noexcept { return std::u16string_view(m_name, m_nameSize); }
    Text Value() const noexcept { return std::u16string_view(m_value, m_valueSize); }

   private:
    const char16_t* m_name;
    const char16_t* m_value;
    std::uint32_t m_nameSize;
    std::uint32_t m_valueSize;
  };

  // Walks the children: the position of the first child (null when none); GetNextChild hands out
  // the child at a position and moves the position on (null after the last child).
  using Position = const QORLightXmlParserElement*;

  QORLightXmlParserElement();
  // A top element of that name (its tree keeps a copy of the name).
  explicit QORLightXmlParserElement(const QORUnicodeString& name);
  QORLightXmlParserElement(const QORLightXmlParserElement&) = delete;
  QORLightXmlParserElement& operator=(const QORLightXmlParserElement&) = delete;
  ~QORLightXmlParserElement();

  Text GetName() const noexcept { return std::u16string_view(m_name, m_nameSize); }
  bool IsNamed(std::u16string_view name) const noexcept { return GetName().Native() == name; }

  Position GetFirstChildPosition() const noexcept { return m_first; }
  // The child at `position` (null for a null position); `position` becomes the next sibling.
  const QORLightXmlParserElement* GetNextChild(Position& position) const noexcept;
  int GetChildCount() const noexcept { return static_cast<int>(m_childCount & ~kOwnsStorage); }

  // The value of an attribute: true and the value when the element has it, else false and `value`
  // emptied.
  bool GetAttributeValue(std::u16string_view attribute, QORUnicodeString& value) const;
  // The attribute's value, or none when the element has none of that name.
  std::optional<Text> FindAttribute(std::u16string_view attribute) const noexcept;
  std::span<const Attribute> GetAttributes() const noexcept { return {m_attributes, m_attributeCount}; }

  // The text of the element (without that of its children).
  Text GetValue() const noexcept { return std::u16string_view(m_value, m_valueSize); }

  // Building a tree by hand: the texts are copied into the tree. False (nothing added) when
  // memory runs out.
  QORLightXmlParserElement* AddChild(const QORUnicodeString& name);
  bool AddAttribute(const QORUnicodeString& name, const QORUnicodeString& value);
  bool AppendValue(std::u16string_view text);
  // A copy of an element of any tree, with its subtree, added as this element's first child; the
  // copy. std::bad_alloc when memory runs out.
  const QORLightXmlParserElement* CopyChild(const QORLightXmlParserElement& source);

  // Building a tree over a text that outlives it, for the document reader: the views are kept as
  // they are. The tree's storage counts the bytes it holds, so that a reader can bound them.
  class Storage;
  static std::unique_ptr<QORLightXmlParserElement> MakeTop(Text name);
  Storage& GetStorage() const noexcept { return *m_storage; }
  // A child after `last` (the element's last child, null for none), which becomes the new one.
  QORLightXmlParserElement* AddChildView(Text name, QORLightXmlParserElement*& last);
  // Links an element made in this tree's storage after `last`, which becomes it.
  void AdoptChild(QORLightXmlParserElement* child, QORLightXmlParserElement*& last) noexcept;
  // Takes the last child out again (`before` was the last one before it, null for none); its
  // records go back with the storage's Rewind.
  void DropLastChild(QORLightXmlParserElement* before) noexcept;
  void SetAttributeViews(const Attribute* attributes, std::size_t count) noexcept {
    m_attributes = attributes;
    m_attributeCount = static_cast<std::uint32_t>(count);
  }
  void SetValueView(Text value) noexcept {
    m_value = value.Native().data();
    m_valueSize = static_cast<std::uint32_t>(value.Native().size());
  }
  void SetNameView(Text name) noexcept {
    m_name = name.Native().data();
    m_nameSize = static_cast<std::uint32_t>(name.Native().size());
  }

 private:
  friend class Storage;
  static constexpr std::uint32_t kOwnsStorage = 0x80000000u;
  void Clear() noexcept;
  void Append(QORLightXmlParserElement* child) noexcept;
  void OwnStorage();

  // Packed, as an element is made for every element of a document: the views' pointers, then their
  // lengths and the counts.
  const char16_t* m_name = nullptr;
  const char16_t* m_value = nullptr;
  const Attribute* m_attributes = nullptr;
  // The children in order, a list through each child's next sibling.
  QORLightXmlParserElement* m_first = nullptr;
  const QORLightXmlParserElement* m_next = nullptr;
  // Where this element's children and copies are made; the top element owns it.
  Storage* m_storage = nullptr;
  std::uint32_t m_nameSize = 0;
  std::uint32_t m_valueSize = 0;
  std::uint32_t m_attributeCount = 0;
  // The child count; the top bit tells that the element owns its storage.
  std::uint32_t m_childCount = 0;
};

// The blocks of a tree: its elements, its attribute lists and its copied texts, and the text it
// was read from when it keeps it. Internal to the parser, public for the document reader.
class QOR_PLATFORM_API QORLightXmlParserElement::Storage {
 public:
  Storage() = default;
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  ~Storage();

  // New records of the tree; std::bad_alloc when memory runs out.
  QORLightXmlParserElement* NewElement();
  // Copies kept with the tree.
  const Attribute* CopyAttributes(const Attribute* attributes, std::size_t count);
  Text CopyText(std::u16string_view text);
  // A point of the storage to come back to: Rewind gives back every record made since (their
  // blocks are kept for what comes next).
  struct Mark {
    std::size_t elementBlocks;
    std::size_t usedInLast;
    std::size_t blocks;
    std::size_t own;
    std::byte* top;
    std::byte* end;
  };
  Mark GetMark() const noexcept {
    return {m_elementBlocksUsed, m_usedInLast, m_blocksUsed, m_own.size(), m_top, m_end};
  }
  void Rewind(const Mark& mark) noexcept;
  // A text the tree keeps for its life (the document text a reader was given as bytes).
  void KeepText(std::u16string text) { m_kept = std::move(text); }
  std::u16string_view KeptText() const noexcept { return m_kept; }
  // The bytes held in blocks.
  std::size_t Bytes() const noexcept { return m_bytes; }

 private:
  void* Allocate(std::size_t size);

  // Blocks past the used ones are kept from before a Rewind, to be used again.
  std::vector<std::unique_ptr<QORLightXmlParserElement[]>> m_elementBlocks;
  std::size_t m_elementBlocksUsed = 0;
  std::size_t m_usedInLast = 0;
  std::vector<std::unique_ptr<std::byte[]>> m_blocks;
  std::size_t m_blocksUsed = 0;
  struct Own {
    std::unique_ptr<std::byte[]> bytes;
    std::size_t size;
  };
  std::vector<Own> m_own;
  std::byte* m_top = nullptr;
  std::byte* m_end = nullptr;
  std::size_t m_bytes = 0;
  std::u16string m_kept;
};
