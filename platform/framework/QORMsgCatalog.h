#pragma once
#include <string>

#include "framework/QORPlatformExport.h"
#include "framework/QORUnicodeString.h"

// Message catalogs: one text file per catalog, "<Catalog>.QORNls", whose lines read
//   Key = "Text with /p1 and /p2";
// found in the catalog directories: "resources/msgcatalog" beside the directory of the platform
// library, and any directory added at run time.
class QOR_PLATFORM_API QORMsgCatalog {
 public:
  // The text of `key` in `catalog` with "/p1".."/pN" replaced by the parameters; the default text
  // when the key is unknown, or the key itself when there is no default either.
  static QORUnicodeString BuildMessage(const char* catalog, const char* key, const QORUnicodeString* parameters,
                                       int count, const QORUnicodeString& defaultText);
  static QORUnicodeString BuildMessage(const char* catalog, const char* key) {
    return BuildMessage(catalog, key, nullptr, 0, QORUnicodeString());
  }
  // Adds a directory searched before the default one (catalogs already read stay as they are).
  static void AddSearchDirectory(const std::string& directory);
};
