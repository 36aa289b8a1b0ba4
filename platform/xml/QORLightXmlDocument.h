#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "xml/QORLightXmlNode.h"

// The storage of a light XML tree: its elements, attribute records, names and texts, all made in
// blocks of bytes that the document owns and frees at once when its last handle goes. A document is
// large (a light model holds hundreds of thousands of elements), so nothing in it is a heap
// allocation of its own, and texts are kept as the UTF-8 that the output carries.
//
// Elements made apart (a new QORLightXmlElement) start a small document of their own; adding one
// to an element of another document moves all of its blocks into that document, which the first
// then forwards to, so that every handle stays valid. Counted references, single-threaded like the
// rest of the writer. Internal to the light XML writer.
class QORLightXmlDocument {
 public:
  using Node = QORLightXmlNode;

  QORLightXmlDocument(const QORLightXmlDocument&) = delete;
  QORLightXmlDocument& operator=(const QORLightXmlDocument&) = delete;

  // A new empty document with one reference for the caller; null when memory runs out.
  static QORLightXmlDocument* Create() noexcept;
  void AddRef() noexcept { ++m_references; }
  void Release() noexcept;

  // The document that holds this one's blocks now: itself, unless it was moved into another.
  QORLightXmlDocument* Resolve() noexcept { return m_movedTo ? ResolveMoved() : this; }

  // New records; null when memory runs out (or, for a name, when the name is not a plain name: an
  // ASCII letter or "_" first, then ASCII letters, digits, "_", "-" or ".").
  Node* NewNode(const Node::Name* name) noexcept;
  const Node::Name* NewName(std::u16string_view name) noexcept;
  const Node::Text* NewText(std::u16string_view text) noexcept;
  Node::Attribute* NewAttribute(const Node::Name* name, std::u16string_view value) noexcept;

  // Moves every block of `other` (a document this one does not hold) into this one; false, with
  // nothing moved, when memory runs out.
  bool Take(QORLightXmlDocument& other) noexcept;

  // Ending a document while it is written out: after BeginEnd, each record reported by Written is
  // done with, and a block goes as soon as all it holds is done with; End frees the rest. An ended
  // document holds nothing: its handles answer as null handles.
  bool BeginEnd() noexcept;
  void Written(const void* record) noexcept;
  void End() noexcept;
  bool IsEnded() const noexcept { return m_ended; }

  static bool IsValidName(std::u16string_view name) noexcept;
  // Both records hold the same name.
  static bool SameName(const Node::Name* a, const Node::Name* b) noexcept {
    return a == b || (a && b && a->View() == b->View());
  }
  // The text as it was given.
  static std::u16string Read(const Node::Text* text);

 private:
  QORLightXmlDocument() = default;
  ~QORLightXmlDocument();

  QORLightXmlDocument* ResolveMoved() noexcept;
  // `size` bytes aligned for any record; null when memory runs out.
  void* Allocate(std::size_t size) noexcept;
  // Room in the list of blocks for `count` more; false when memory runs out.
  bool RoomForBlocks(std::size_t count) noexcept;
  // Gives back the bytes handed out last, at `at`.
  void GiveBack(void* at) noexcept;
  // Writes the UTF-8 of `text` behind a new text record of the given header size.
  Node::Text* StoreText(std::size_t header, std::u16string_view text) noexcept;

  // A block of records, behind this header: its size in all and how many records in it are not
  // done with yet.
  struct Block {
    std::size_t size;
    std::size_t live;
  };
  static Block* NewBlock(std::size_t size) noexcept;
  static void FreeBlock(Block* block) noexcept;
  void FreeBlocks() noexcept;

  int m_references = 1;
  QORLightXmlDocument* m_movedTo = nullptr;  // holds a reference
  std::vector<Block*> m_blocks;
  Block* m_current = nullptr;  // the block being filled
  std::byte* m_top = nullptr;
  std::byte* m_end = nullptr;
  void* m_last = nullptr;  // the last bytes handed out, and the block they are in
  Block* m_lastBlock = nullptr;
  bool m_ended = false;
  // While ending: the blocks by address (a block that went is null).
  struct Placed {
    const std::byte* start;
    Block* block;
  };
  std::vector<Placed> m_byAddress;
  Placed* m_lastWritten = nullptr;
  std::size_t m_nextBlock = 256;
  // Names handed out, by hash (open addressing); a name asked again gets the same record.
  std::vector<const Node::Name*> m_names;
  std::size_t m_nameCount = 0;
};
