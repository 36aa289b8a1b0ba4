#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "lightparser/QORLightXmlParserElement.h"

// Reads a light-model document into a tree of QORLightXmlParserElement, as a reader of outside input
// must: a well-formed XML 1.0 document with no document type declaration (one is refused outright,
// so no entity can be declared and none but the five predefined ones used), nested at most
// `maxDepth` levels. The tree's names, values and texts are views into the document text wherever
// they stand there as they read (no reference, no line end or white space to normalise), so that
// reading a document copies next to nothing of it; it holds at most kFixedBytes plus 7/8 of a byte
// a character of the text of its own (elements, attribute lists, the few texts it must copy), and
// no single attribute value or text is longer than kMaxValue characters (refused with a report):
// so a read costs at most 3 times its UTF-8 text (the UTF-16 text is 2) and a few MB more, whatever
// the text holds. Anything else gives E_FAIL with `root` null.
class QOR_PLATFORM_API QORLightXmlDocumentReader {
 public:
  // Longest attribute value or element text, in UTF-16 units: far above a representation's Base64.
  static constexpr std::size_t kMaxValue = std::size_t{256} << 20;
  static constexpr std::size_t kFixedBytes = std::size_t{32} << 20;

  // What an item reader answers for an element two levels below the root, handed to it as soon as
  // it is whole: keep it in the tree; drop it (it was read: its records go back and the next items
  // take their room, so that a document of many items never holds more than one of them); or
  // refuse the document.
  enum class Item { Keep, Dropped, Refused };
  using ItemReader = std::function<Item(const QORLightXmlParserElement& root, const QORLightXmlParserElement& parent,
                                        const QORLightXmlParserElement& item)>;

  // Stored bytes: UTF-8 whatever the document declares (the form every stored stream is written
  // in), with or without a byte-order mark. The tree keeps their UTF-16 text.
  static HRESULT ReadBytes(std::string_view bytes, int maxDepth, std::unique_ptr<QORLightXmlParserElement>& root,
                           const ItemReader& items = {});
  // A document already held as UTF-16 text, which must outlive the tree; an encoding declaration
  // inside it is not followed.
  static HRESULT ReadText(std::u16string_view text, int maxDepth, std::unique_ptr<QORLightXmlParserElement>& root,
                          const ItemReader& items = {});
};
