#pragma once
#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

class QORLightXmlDocument;
struct QORLightXmlNode;
class QORLightXmlParser;

// A handle on an element of a light XML tree. Handles share their element: a child added to its
// parent stays live, so what is set on it afterwards shows in the tree. A null handle (made by the
// default constructor) degrades safely: its setters answer 0 and its getters the empty text or 0.
//
// The setters answer non-zero on success. Names of elements and attributes must be plain names:
// an ASCII letter or "_" first, then ASCII letters, digits, "_", "-" or "."; any other name is
// refused, so that no name can break the document. Texts and attribute values may hold any
// character: the output escapes them (see QORLightXmlParser).
//
// The elements of a tree live in the blocks of one document (texts kept in UTF-8 there), which the
// tree's handles keep alive together; an element made apart joins its parent's document when it
// is added. The setters answer 0 when memory runs out.
class QOR_PLATFORM_API QORLightXmlElementItf {
 public:
  QORLightXmlElementItf() noexcept = default;
  QORLightXmlElementItf(const QORLightXmlElementItf& other) noexcept;
  QORLightXmlElementItf(QORLightXmlElementItf&& other) noexcept;
  QORLightXmlElementItf& operator=(const QORLightXmlElementItf& other) noexcept;
  QORLightXmlElementItf& operator=(QORLightXmlElementItf&& other) noexcept;
  ~QORLightXmlElementItf();

  // A handle on no element: made so, or on an element of a tree ended by QORLightXmlParser::TakeXml.
  bool IsNull() const noexcept;
  explicit operator bool() const noexcept { return !IsNull(); }
  // Both handles on the same element.
  bool IsSameElement(const QORLightXmlElementItf& other) const noexcept;

  int SetName(const QORUnicodeString& name);
  QORUnicodeString GetName() const;

  // Sets an attribute; a name already set keeps its place and takes the new value, a new name goes
  // after the others, so the output keeps the order in which attributes were first set.
  int SetAttributeValue(const QORUnicodeString& name, const QORUnicodeString& value);
  // 1 with the value when the attribute is set, else 0 with the value left as it was.
  int GetAttributeValue(const QORUnicodeString& name, QORUnicodeString& value) const;
  int GetAttributeCount() const noexcept;
  // The attribute at a 0-based position: 1, or 0 past either end.
  int GetAttribute(int index, QORUnicodeString& name, QORUnicodeString& value) const;

  // The element's text (written before its children).
  int SetValue(const QORUnicodeString& text);
  QORUnicodeString GetValue() const;

  // Appends a child. Refused for a null child, a child that already has a parent, and the element
  // itself or one of its ancestors (a tree never becomes a cycle).
  int AddChild(const QORLightXmlElementItf& child);
  // Names `child` and appends it, as SetName then AddChild would; a new element that nothing was
  // done with yet is made in this element's document at once, which is the cheap way to grow a
  // tree. 0 when either step is refused (the child may be named then, as with the two calls).
  int AddChild(const QORUnicodeString& name, QORLightXmlElementItf& child);
  int GetChildCount() const noexcept;
  // The child at a 0-based position; a null handle past either end.
  QORLightXmlElementItf GetChild(int index) const;

  // True for a name the writer accepts.
  static bool IsValidName(const QORUnicodeString& name) noexcept;

 protected:
  // A new element, made in a document of its own when it is first used (or in its parent's, by
  // AddChild with a name).
  enum class NewElement { Made };
  explicit QORLightXmlElementItf(NewElement) noexcept : m_new(true) {}

 private:
  friend class QORLightXmlParser;
  QORLightXmlElementItf(QORLightXmlDocument* document, QORLightXmlNode* node) noexcept;
  // The element behind the handle, made first when the handle stands for a new one; null for a
  // null handle or when memory runs out.
  QORLightXmlNode* Element() const noexcept;
  // The document that holds the element now.
  QORLightXmlDocument* Storage() const noexcept;

  mutable QORLightXmlDocument* m_document = nullptr;  // one reference
  mutable QORLightXmlNode* m_node = nullptr;
  mutable bool m_new = false;
};
