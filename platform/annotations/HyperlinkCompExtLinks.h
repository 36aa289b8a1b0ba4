#pragma once
#include "framework/QORUnicodeString.h"

// One hyperlink of an object: the text it is anchored on, its address and its type. Clients see
// the types 0 (a plain address), 8 (an address by relation id) and 16 (an address by XML id).
struct HyperlinkCompExtLinks {
  QORUnicodeString anchorText;
  QORUnicodeString address;
  int type = 0;
};
