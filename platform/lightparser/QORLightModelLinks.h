#pragma once
#include "QORLightModelDescription.h"

// Turns the positions written in a document into the positions of the objects in the set's lists.
// Objects are created in document order, so the object written with position p sits at its
// ordinal in its section. A written position is
// - 0: no link (dropped from a list, 0 for a single link);
// - a position of the section that no element carries (an object the writer skipped): no link;
// - negative or past the section's range: the document is refused.
// Positions inside a section must be unique and at least 1.
class QORLightModelLinks {
 public:
  // False when a position is out of range or a section repeats or lacks a position.
  static bool Resolve(QORLightModelDescription& model);
};
