/*
 * Looks for a named file in an ordered list of directories and returns the first match.
 * Directories added at run time live in one list shared by the whole process. The defaults are
 * worked out again on each search, from where the loaded library lies.
 */
#include "visualization/QORGetImagePathName.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/QORMemoryFailure.h"

namespace {
std::vector<std::filesystem::path>& AddedDirectories() {
  static std::vector<std::filesystem::path> directories;
  return directories;
}

std::vector<std::filesystem::path> DefaultDirectories() {
  std::vector<std::filesystem::path> directories;
  Dl_info info{};
  // For a library at /opt/app/lib/libx.so, this gives /opt/app/lib/resources/images, then
  // /opt/app/resources/images; if dladdr fails, there are no defaults.
  if (dladdr(reinterpret_cast<void*>(&QORGetImagePathName), &info) && info.dli_fname) {
    const std::filesystem::path libraryDir = std::filesystem::path(info.dli_fname).parent_path();
    directories.push_back(libraryDir / "resources" / "images");
    directories.push_back(libraryDir.parent_path() / "resources" / "images");
  }
  return directories;
}
}  // namespace

// Without memory to look, no image is found.
QORUnicodeString QORGetImagePathName(const char* name) try {
  if (!name || !*name) return QORUnicodeString();
  // A copy, so the defaults appended next do not pile up in the shared list.
  std::vector<std::filesystem::path> directories = AddedDirectories();
  for (auto& directory : DefaultDirectories()) directories.push_back(std::move(directory));
  for (const auto& directory : directories) {
    std::error_code error;
    const std::filesystem::path candidate = directory / name;
    // With the error code, a missing directory gives false instead of throwing, and the search
    // goes on.
    if (std::filesystem::is_regular_file(candidate, error)) return QORUnicodeString(candidate.string().c_str());
  }
  return QORUnicodeString();
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

// Without memory for it, the directory is not added.
void QORAddImageDirectory(const std::string& directory) try {
  auto& directories = AddedDirectories();
  // Inserted in front, so the latest added directory is searched first.
  directories.insert(directories.begin(), std::filesystem::path(directory));
} catch (...) {
  QORNoteMemoryFailure();
}
