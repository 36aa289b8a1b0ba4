#pragma once
#include "lightparser/QORLightModelDescription.h"

// Turns the positions written in a document into the positions of the objects in the set's lists.
// Objects are created in document order, so the object written with position p sits at its
// ordinal in its section. A written position is
// - 0: no link (dropped from a list, 0 for a single link);
// - a position that no element of its section carries, inside or past the written elements (an
//   object the writer skipped or filtered out): no link, and the rest of the document loads;
// - negative: the document is refused.
// Positions inside a section must be unique and at least 1. Nothing here grows with the value of a
// position: each section is a map of the positions its elements carry.
class QORLightModelLinks {
 public:
  // False when a position is negative or a section repeats or lacks a position.
  static bool Resolve(QORLightModelDescription& model);
};
