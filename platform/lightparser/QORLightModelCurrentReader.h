#pragma once
#include "lightparser/QORLightModelDescription.h"
#include "lightparser/QORLightXmlParserElement.h"

// Reads a document of the current light-model XML (root "Kovad_Annotation") into a model
// description: the sets, the seven sections and every element that the writers put in them.
// Links keep their written positions (QORLightModelLinks resolves them).
class QORLightModelCurrentReader {
 public:
  static constexpr std::u16string_view kRoot = u"Kovad_Annotation";
  // False for anything the format does not hold (unknown or repeated element, bad number, bad
  // representation, missing identity).
  static bool Read(const QORLightXmlParserElement& root, QORLightModelDescription& model);
};
