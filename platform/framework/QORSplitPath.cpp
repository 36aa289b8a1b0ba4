#include "framework/QORSplitPath.h"

#include "framework/QORMemoryFailure.h"

// Without memory for the parts, both come out empty.
void QORSplitPath(const QORUnicodeString& path, QORUnicodeString& directory, QORUnicodeString& fileName) try {
  // Both outputs may be the input itself: work on a copy.
  const std::u16string text = path.Native();
  const std::size_t separator = text.find_last_of(u"/\\");
  if (separator == std::u16string::npos) {
    directory = QORUnicodeString();
    fileName = QORUnicodeString(text);
    return;
  }
  directory = QORUnicodeString(text.substr(0, separator));
  fileName = QORUnicodeString(text.substr(separator + 1));
} catch (...) {
  QORNoteMemoryFailure();
  directory = QORUnicodeString();
  fileName = QORUnicodeString();
}
