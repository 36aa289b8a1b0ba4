#pragma once
#include <cstddef>

#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "xml/QORLightXmlElementItf.h"
#include "xml/QORLightXmlOutputStreamBuffer.h"

// Writes a light XML tree as a document:
//
//   <?xml version="1.0" encoding="UTF-8"?><Root A="1"><Child>text</Child><Empty/></Root>
//
// - UTF-8, no byte-order mark, no line breaks or indentation between elements (no text is added
//   that a reader could take for the elements' own).
// - Attributes in the order they were first set, each as Name="value".
// - An element's text comes before its children. An element with neither is written <Name/>.
// - Escapes, by character class: in texts "&" "<" ">" as &amp; &lt; &gt; and carriage return as
//   &#13; (a reader would otherwise turn it into a line feed); in attribute values the same plus
//   '"' as &quot; and tab, line feed, carriage return as &#9; &#10; &#13; (a reader would
//   otherwise turn them into spaces).
// - A character XML 1.0 forbids (controls below U+0020 other than tab, line feed and carriage
//   return, U+FFFE, U+FFFF and surrogates without their pair) is written as U+FFFD, the
//   replacement character, so the document stays well-formed and the place of the loss shows.
// - An unnamed element below the root is left out with its subtree.
class QOR_PLATFORM_API QORLightXmlParser {
 public:
  // Appends the document of `root` to `output`. E_FAIL, with nothing written, for a null or
  // unnamed root.
  static HRESULT GetXml(const QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& output);
  // The same, ending the tree as it is written: its memory goes back a block at a time, so that a
  // large tree and its text are never held whole together. Afterwards every handle on an element
  // of the root's document (made apart elements added to it included) is a null handle. E_FAIL,
  // with nothing written and the tree kept, for a null or unnamed root or when the output cannot
  // be sized.
  static HRESULT TakeXml(QORLightXmlElementItf& root, QORLightXmlOutputStreamBuffer& output);
  // The same, into `text` as UTF-16 (what the UTF-8 document reads as), written straight from the
  // tree with no whole UTF-8 copy of the document between. E_FAIL, with `text` and the tree kept,
  // as above and also for a document of more than `maxBytes` bytes of UTF-8.
  static HRESULT TakeXml(QORLightXmlElementItf& root, QORUnicodeString& text, std::size_t maxBytes);
};
