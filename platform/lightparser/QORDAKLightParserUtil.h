#pragma once
#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"
#include "framework/QORUnicodeString.h"

class QORIDAKLightSet;

// The light-model parser: builds a light set, with all its light objects created through the light
// container's factory and linked, from a stored light-model text. An object is made for one call
// and destroyed after it; it keeps nothing between calls.
//
// Both operations read either stored form, chosen by the root element: the current light-model XML
// (root "Kovad_Annotation") and the old light-model XML (root "TolerancingData").
//
// The text is outside input. It is read by QORLightXmlDocumentReader as well-formed XML 1.0 with no
// DTD (a document type declaration is refused, and with it every entity but the predefined ones),
// elements nested at most kMaxDepth deep, at a cost bounded by the text whatever it holds (a value
// above 256 MiB is refused with a report); each object of a section is read as soon as it is whole
// and dropped from the tree; every error stays inside. Anything malformed gives a
// failure code and no set: a text that is not well-formed XML, an unknown root or element, an
// element repeated where one is allowed, a missing identity, a number that does not read whole, a
// link to a position outside its section, bad Base64 or scene-graph bytes. Nothing half-built is
// handed out: objects are made only once the whole document has been read and checked.
//
// Objects of a section are created in document order; each object's index is its 1-based position
// in its set's list (the element's own position `Id` is mapped to it, so gaps left by objects the
// writer skipped close up, and every link follows). A link written as 0 means "none".
class QOR_PLATFORM_API QORDAKLightParserUtil {
 public:
  // Deepest element nesting accepted (the formats need 7).
  static constexpr int kMaxDepth = 32;

  QORDAKLightParserUtil() = default;
  QORDAKLightParserUtil(const QORDAKLightParserUtil&) = delete;
  QORDAKLightParserUtil& operator=(const QORDAKLightParserUtil&) = delete;
  virtual ~QORDAKLightParserUtil() = default;

  // The plain light-model stream of the child container "QORDAKModelCont": a NUL-terminated text of
  // UTF-8 bytes. `base` is the object the set stands for (the set's product), or null. *set is
  // nulled at entry; on success (S_OK) it holds a new set with one reference for the caller.
  // E_INVALIDARG for a null text or out-pointer, E_FAIL for a text that cannot be read.
  HRESULT GenerateLightModel(const char* text, QORBaseUnknown* base, QORIDAKLightSet** set);

  // A light-model text: the uncompressed stream of a lightweight document, a text stored on a
  // product, or a result-set text. `flag` 1: the text is the Base64 form of the light-model bytes
  // (a light-model blob); 0: the text is the XML itself, parsed as the UTF-16 it is held in (an
  // encoding declaration inside it is not followed). `buffer`, `length` and `compressedLength`
  // have no use: they must be null, 0 and 0 (E_INVALIDARG otherwise); a compressed stream is
  // inflated into the text by QORDAKEncodingUnStreamToolbox first.
  // `set`: when it holds a kernel light set on entry, that set is filled (and emptied again with
  // Reset when the text cannot be read); otherwise it is nulled at entry and, on success, holds a
  // new set with one reference for the caller. S_OK on success; E_INVALIDARG for bad arguments
  // (a non-null set that is not a kernel light set among them, left untouched), E_FAIL for a text
  // that cannot be read.
  HRESULT GenerateLightModelFromBase(QORUnicodeString& text, QORBaseUnknown* base, QORIDAKLightSet*& set,
                                     unsigned char flag, char* buffer, int length, int compressedLength);
};
