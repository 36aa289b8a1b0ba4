#pragma once
#include <functional>

#include "framework/QORLists.h"
#include "framework/QORUnicodeString.h"

// The one reading of a set's reference standards, shared by the light set and the writer: each
// item of the list that is a reference standard gives its code, year and title, in the list's
// order. An item that is none is reported as a null pointer, one whose texts cannot be read as a
// failed check; both are passed over.
class QORDAKReferenceStandards {
 public:
  using Visit =
      std::function<void(const QORUnicodeString& code, const QORUnicodeString& year, const QORUnicodeString& title)>;

  static void ForEach(const QORListValQORBaseUnknown_var& items, const Visit& each);
};
