/*
 * Turns calls on a handle into reads and edits of a tree that several handles may share. An
 * operation first asks Element for the node, which makes a pending new element when needed, and
 * then Storage for the document that holds it now, as documents can be moved into one another.
 * That order matters: a pending handle has no document until Element has run. New records are made
 * completely before they are linked, so a refused allocation leaves the existing links untouched.
 */
#include "xml/QORLightXmlElementItf.h"

#include <new>
#include <utility>

#include "xml/QORLightXmlDocument.h"
#include "xml/QORLightXmlNode.h"

namespace {
using Node = QORLightXmlNode;
using Document = QORLightXmlDocument;

QORUnicodeString WideName(const Node::Name* name) {
  if (!name) return QORUnicodeString();
  const std::string_view bytes = name->View();
  // Kept names are pure ASCII, so widening each byte gives the UTF-16 text without decoding.
  return QORUnicodeString(std::u16string(bytes.begin(), bytes.end()));
}

// The attribute of that name, and the one before it (null for the first).
Node::Attribute* FindAttribute(const Node& node, std::u16string_view name, Node::Attribute** before) noexcept {
  Node::Attribute* previous = nullptr;
  for (Node::Attribute* a = node.attributes; a; previous = a, a = a->next) {
    const std::string_view kept = a->name->View();
    // Equal sizes also keep name[i] in range in the loop below.
    if (kept.size() != name.size()) continue;
    std::size_t i = 0;
    while (i < kept.size() && static_cast<char16_t>(kept[i]) == name[i]) ++i;
    if (i == kept.size()) {
      if (before) *before = previous;
      return a;
    }
  }
  return nullptr;
}

// The same for a kept name: the same record is the same name (a tree that took in another
// document may also hold its own record of the name).
Node::Attribute* FindAttribute(const Node& node, const Node::Name* name, Node::Attribute** before) noexcept {
  // Unlike the overload above, this one writes through `before` on a match without a check, so the
  // caller must pass a pointer.
  Node::Attribute* previous = nullptr;
  for (Node::Attribute* a = node.attributes; a; previous = a, a = a->next) {
    if (Document::SameName(a->name, name)) {
      *before = previous;
      return a;
    }
  }
  return nullptr;
}

// Links the child last in constant time. Nothing is checked here: the caller ensures that the
// child has no parent and that both nodes live in the same document.
void Append(Node& parent, Node& child) noexcept {
  child.parent = &parent;
  if (parent.last)
    parent.last->next = &child;
  else
    parent.first = &child;
  parent.last = &child;
  ++parent.childCount;
}
}  // namespace

QORLightXmlElementItf::QORLightXmlElementItf(QORLightXmlDocument* document, QORLightXmlNode* node) noexcept
    : m_document(document), m_node(node) {
  if (m_document) m_document->AddRef();
}

QORLightXmlElementItf::QORLightXmlElementItf(const QORLightXmlElementItf& other) noexcept {
  // A copy is the same element: a new one is made first, so that both handles share it.
  if (QORLightXmlNode* node = other.Element()) {
    // The reference is counted on the document that holds the element now, not on one that was
    // moved into it. If no element could be made, the copy stays a null handle.
    m_document = other.Storage();
    m_document->AddRef();
    m_node = node;
  }
}

// The reference passes over uncounted, and a pending element stays pending; the source becomes a
// null handle.
QORLightXmlElementItf::QORLightXmlElementItf(QORLightXmlElementItf&& other) noexcept
    : m_document(std::exchange(other.m_document, nullptr)),
      m_node(std::exchange(other.m_node, nullptr)),
      m_new(std::exchange(other.m_new, false)) {}

QORLightXmlElementItf& QORLightXmlElementItf::operator=(const QORLightXmlElementItf& other) noexcept {
  // The temporary takes its reference before the old one is released, so a document shared by both
  // handles cannot go in between.
  if (this != &other) *this = QORLightXmlElementItf(other);
  return *this;
}

QORLightXmlElementItf& QORLightXmlElementItf::operator=(QORLightXmlElementItf&& other) noexcept {
  if (this != &other) {
    if (m_document) m_document->Release();
    m_document = std::exchange(other.m_document, nullptr);
    m_node = std::exchange(other.m_node, nullptr);
    m_new = std::exchange(other.m_new, false);
  }
  return *this;
}

QORLightXmlElementItf::~QORLightXmlElementItf() {
  if (m_document) m_document->Release();
}

bool QORLightXmlElementItf::IsNull() const noexcept {
  // A pending element has no node yet but is not null; asking does not make it.
  if (!m_node) return !m_new;
  return Storage()->IsEnded();
}

// Const although it may make the element: the handle's members are mutable for this. On failure
// m_new stays set, so a later call tries again.
QORLightXmlNode* QORLightXmlElementItf::Element() const noexcept {
  if (m_node) return Storage()->IsEnded() ? nullptr : m_node;
  if (!m_new) return nullptr;
  Document* document = Document::Create();
  if (!document) return nullptr;
  QORLightXmlNode* node = document->NewNode(nullptr);
  if (!node) {
    document->Release();
    return nullptr;
  }
  // Create's single reference becomes the handle's own, hence no AddRef.
  m_document = document;
  m_node = node;
  m_new = false;
  return m_node;
}

QORLightXmlDocument* QORLightXmlElementItf::Storage() const noexcept {
  return m_document ? m_document->Resolve() : nullptr;
}

bool QORLightXmlElementItf::IsSameElement(const QORLightXmlElementItf& other) const noexcept {
  // Pending elements are made here, so two of them compare as different, while two null handles
  // compare as the same. Moving a document keeps node addresses, so the comparison holds after
  // AddChild.
  QORLightXmlNode* node = Element();
  return node == other.Element();
}

bool QORLightXmlElementItf::IsValidName(const QORUnicodeString& name) noexcept {
  return Document::IsValidName(name.Native());
}

int QORLightXmlElementItf::SetName(const QORUnicodeString& name) {
  // The name is checked before Element runs, so a refused one leaves a pending element unmade.
  if (IsNull() || !IsValidName(name)) return 0;
  QORLightXmlNode* node = Element();
  if (!node) return 0;
  const Node::Name* kept = Storage()->NewName(name.Native());
  if (!kept) return 0;
  node->name = kept;
  return 1;
}

QORUnicodeString QORLightXmlElementItf::GetName() const {
  const QORLightXmlNode* node = Element();
  return node ? WideName(node->name) : QORUnicodeString();
}

int QORLightXmlElementItf::SetAttributeValue(const QORUnicodeString& name, const QORUnicodeString& value) {
  // A bad name is refused before a new element is made for it.
  if (IsNull() || (m_new && !m_node && !IsValidName(name))) return 0;
  QORLightXmlNode* node = Element();
  if (!node) return 0;
  Document* document = Storage();
  // Only a plain name is kept.
  const Node::Name* attributeName = document->NewName(name.Native());
  if (!attributeName) return 0;
  Node::Attribute* before = nullptr;
  // A name already set keeps its place: its record is replaced where it stands.
  Node::Attribute* kept = FindAttribute(*node, attributeName, &before);
  // Made before the old record is unlinked, so the old value survives a failure. A replaced record
  // keeps its bytes in the document's block.
  Node::Attribute* made = document->NewAttribute(attributeName, value.Native());
  if (!made) return 0;
  if (kept) {
    made->next = kept->next;
    (before ? before->next : node->attributes) = made;
    return 1;
  }
  // `end` points at the link to fill, so an empty list needs no case of its own.
  Node::Attribute** end = &node->attributes;
  while (*end) end = &(*end)->next;
  *end = made;
  return 1;
}

int QORLightXmlElementItf::GetAttributeValue(const QORUnicodeString& name, QORUnicodeString& value) const {
  const QORLightXmlNode* node = Element();
  if (!node) return 0;
  // Searched by characters rather than through NewName, so asking for an absent attribute adds no
  // name to the document.
  const Node::Attribute* found = FindAttribute(*node, name.Native(), nullptr);
  if (!found) return 0;
  value = QORUnicodeString(Document::Read(&found->value));
  return 1;
}

int QORLightXmlElementItf::GetAttributeCount() const noexcept {
  const QORLightXmlNode* node = Element();
  int count = 0;
  for (const Node::Attribute* a = node ? node->attributes : nullptr; a; a = a->next) ++count;
  return count;
}

int QORLightXmlElementItf::GetAttribute(int index, QORUnicodeString& name, QORUnicodeString& value) const {
  const QORLightXmlNode* node = Element();
  if (!node || index < 0) return 0;
  const Node::Attribute* a = node->attributes;
  // Walks from the front: with two attributes, index 2 steps twice, reaches null and answers 0.
  for (int k = 0; a && k < index; ++k) a = a->next;
  if (!a) return 0;
  name = WideName(a->name);
  value = QORUnicodeString(Document::Read(&a->value));
  return 1;
}

int QORLightXmlElementItf::SetValue(const QORUnicodeString& text) {
  QORLightXmlNode* node = Element();
  if (!node) return 0;
  // Empty text is kept as a null record, which GetValue reads back as empty text.
  if (text.IsEmpty()) {
    node->value = nullptr;
    return 1;
  }
  const Node::Text* kept = Storage()->NewText(text.Native());
  if (!kept) return 0;
  node->value = kept;
  return 1;
}

QORUnicodeString QORLightXmlElementItf::GetValue() const {
  const QORLightXmlNode* node = Element();
  return node ? QORUnicodeString(Document::Read(node->value)) : QORUnicodeString();
}

int QORLightXmlElementItf::AddChild(const QORLightXmlElementItf& child) {
  QORLightXmlNode* node = Element();
  QORLightXmlNode* added = child.Element();
  if (!node || !added || added->parent) return 0;
  // The child must not be this element or one of its ancestors (an element without children is
  // no one's ancestor).
  if (added == node) return 0;
  if (added->first)
    for (const QORLightXmlNode* up = node; up; up = up->parent)
      if (up == added) return 0;
  // An element of another document brings all of it along.
  Document* document = Storage();
  Document* other = child.Storage();
  // Blocks are moved before linking, so a failed Take changes neither tree and no link crosses
  // documents.
  if (other != document && !document->Take(*other)) return 0;
  Append(*node, *added);
  return 1;
}

int QORLightXmlElementItf::AddChild(const QORUnicodeString& name, QORLightXmlElementItf& child) {
  // The short way needs a child still pending, distinct from this handle, and a parent that is not
  // null. Otherwise the child is named first, and stays named even if adding it is refused.
  if (!child.m_new || child.m_node || &child == this || IsNull()) {
    if (!child.SetName(name)) return 0;
    return &child == this ? 0 : AddChild(child);
  }
  QORLightXmlNode* node = Element();
  if (!node) return 0;
  Document* document = Storage();
  // Only a plain name is kept.
  const Node::Name* kept = document->NewName(name.Native());
  // Made directly in the parent's document, which spares a separate document and a Take. On
  // failure the child stays pending.
  QORLightXmlNode* made = kept ? document->NewNode(kept) : nullptr;
  if (!made) return 0;
  Append(*node, *made);
  // The temporary counts a reference and hands it to `child`, which also clears its pending state.
  child = QORLightXmlElementItf(document, made);
  return 1;
}

int QORLightXmlElementItf::GetChildCount() const noexcept {
  const QORLightXmlNode* node = Element();
  return node ? static_cast<int>(node->childCount) : 0;
}

QORLightXmlElementItf QORLightXmlElementItf::GetChild(int index) const {
  const QORLightXmlNode* node = Element();
  if (!node || index < 0) return {};
  QORLightXmlNode* child = node->first;
  for (int k = 0; child && k < index; ++k) child = child->next;
  if (!child) return {};
  // The new handle holds its own reference, so the tree outlives the handle it was reached from.
  return QORLightXmlElementItf(Storage(), child);
}
