#pragma once
#include "lightparser/QORLightModelDescription.h"
#include "lightparser/QORLightXmlParserElement.h"

// Reads a document of the old light-model XML (root "TolerancingData") into a model description.
// Every datum of that format is a value node: an element named by a short key whose one attribute
// `V` holds the datum's text. A key may be missing (the writers leave some out); a key given twice,
// an unknown key or element, or a datum that does not read refuses the document.
class QORLightModelOldReader {
 public:
  static constexpr std::u16string_view kRoot = u"TolerancingData";
  static bool Read(const QORLightXmlParserElement& root, QORLightModelDescription& model);
};
