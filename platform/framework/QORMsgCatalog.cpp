/*
 * Looks up message texts by catalog and key and fills in their numbered parameters. One
 * process-wide store holds the search directories and the catalogs read so far; a catalog's file
 * is read on the first request for it and served from memory afterwards. A directory therefore has
 * to be added before the first message is asked of a catalog it should supply.
 */
#include "framework/QORMsgCatalog.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

namespace {

using Catalog = std::map<std::string, std::string, std::less<>>;

struct CatalogStore {
  std::vector<std::filesystem::path> directories;
  std::map<std::string, Catalog, std::less<>> catalogs;
  bool defaultAdded = false;

  static CatalogStore& Instance() {
    static CatalogStore store;
    return store;
  }

  void AddDefaultDirectory() {
    if (defaultAdded) return;
    defaultAdded = true;
    Dl_info info{};
    // The address of a function in this library leads to the library's own path: /opt/q/lib/x.so
    // gives /opt/q/lib/resources/msgcatalog, then /opt/q/resources/msgcatalog.
    if (dladdr(reinterpret_cast<void*>(&CatalogStore::Instance), &info) && info.dli_fname) {
      const auto libraryDir = std::filesystem::path(info.dli_fname).parent_path();
      directories.push_back(libraryDir / "resources" / "msgcatalog");
      directories.push_back(libraryDir.parent_path() / "resources" / "msgcatalog");
    }
  }

  // Reads `Key = "Text";` lines; anything else (comments, blank lines) is skipped.
  static Catalog Read(const std::filesystem::path& file) {
    Catalog catalog;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      const auto eq = line.find('=');
      const auto open = line.find('"', eq == std::string::npos ? 0 : eq);
      // The last quote ends the text, so quotes inside it are kept; a lone quote makes close equal
      // open and the line is skipped.
      const auto close = line.rfind('"');
      if (eq == std::string::npos || open == std::string::npos || close <= open) continue;
      auto key = line.substr(0, eq);
      while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
      while (!key.empty() && (key.front() == ' ' || key.front() == '\t')) key.erase(0, 1);
      if (key.empty() || key.starts_with("//")) continue;
      catalog[key] = line.substr(open + 1, close - open - 1);
    }
    return catalog;
  }

  const Catalog& Get(const char* name) {
    auto it = catalogs.find(std::string_view(name));
    if (it != catalogs.end()) return it->second;
    // Appended behind the directories already added, so those win.
    AddDefaultDirectory();
    Catalog catalog;
    for (const auto& dir : directories) {
      std::error_code ec;
      const auto file = dir / (std::string(name) + ".QORNls");
      if (std::filesystem::is_regular_file(file, ec)) {
        catalog = Read(file);
        break;
      }
    }
    // A catalog without a file is stored empty, so the disk is not searched again; map nodes stay
    // put, which keeps references returned earlier valid.
    return catalogs.emplace(name, std::move(catalog)).first->second;
  }
};

}  // namespace

QORUnicodeString QORMsgCatalog::BuildMessage(const char* catalog, const char* key, const QORUnicodeString* parameters,
                                             int count, const QORUnicodeString& defaultText) {
  if (!catalog || !key) return defaultText;
  const Catalog& texts = CatalogStore::Instance().Get(catalog);
  auto it = texts.find(std::string_view(key));
  if (it == texts.end()) return defaultText.IsEmpty() ? QORUnicodeString(key) : defaultText;
  std::string text = it->second;
  for (int i = count; i >= 1; --i) {  // "/p10" before "/p1"
    if (!parameters) break;
    const std::string marker = "/p" + std::to_string(i);
    const std::string value = parameters[i - 1].ConvertToUTF8();
    // Resuming after the inserted value keeps a value that contains its own marker from looping
    // forever.
    for (auto pos = text.find(marker); pos != std::string::npos; pos = text.find(marker, pos + value.size()))
      text.replace(pos, marker.size(), value);
  }
  return QORUnicodeString(text.c_str());
}

void QORMsgCatalog::AddSearchDirectory(const std::string& directory) {
  auto& dirs = CatalogStore::Instance().directories;
  dirs.insert(dirs.begin(), directory);
}
