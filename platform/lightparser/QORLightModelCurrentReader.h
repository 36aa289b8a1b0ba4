#pragma once
#include <cstddef>

#include "lightparser/QORLightModelDescription.h"
#include "lightparser/QORLightXmlDocumentReader.h"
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
  // The same for one object of a section, as soon as the document reader has it whole (an item
  // reader of QORLightXmlDocumentReader): it is read into the model and dropped from the tree; an
  // element that is no section's object is kept, to be read with the rest. Read then finds the
  // sections without their objects and checks what is left of them.
  static QORLightXmlDocumentReader::Item ReadItem(const QORLightXmlParserElement& root,
                                                  const QORLightXmlParserElement& section,
                                                  const QORLightXmlParserElement& item,
                                                  QORLightModelDescription& model);

 private:
  // The most objects a section makes room for before they are read.
  static constexpr std::size_t kMostObjectsAtOnce = std::size_t{1} << 20;
};
