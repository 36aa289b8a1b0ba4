#pragma once
#include <memory>
#include <string_view>

#include "lightparser/QORLightXmlParserElement.h"
#include "framework/QORResult.h"

// Reads a light-model document into a tree of QORLightXmlParserElement with Xerces-C, as a reader of
// outside input must: no document type declaration (one is refused outright, so no entity can be
// declared and none but the predefined ones expanded), no external entity or DTD loading, no
// validation, no namespaces, an entity-expansion bound as a second guard, at most kMaxDepth levels
// and kMaxElements elements. Every parser error and every exception stays inside: the answer is
// E_FAIL with `root` left null.
class QORLightXmlDocumentReader {
 public:
  static constexpr int kMaxElements = 4'000'000;

  // Bytes of a document in its own encoding (UTF-8 unless it declares another), e.g. a stored stream.
  static HRESULT ReadBytes(std::string_view bytes, int maxDepth, std::unique_ptr<QORLightXmlParserElement>& root);
  // A document already held as UTF-16 text; an encoding declaration inside it is not followed.
  static HRESULT ReadText(std::u16string_view text, int maxDepth, std::unique_ptr<QORLightXmlParserElement>& root);
};
