/*
 * Gives out numeric handles for C streams, held in one table for the whole process. QORFOpen
 * enters a stream, QORFWrite finds it by handle, and QORFClose removes it, after which the handle
 * is refused.
 */
#include "framework/QORFile.h"

#include <cstdio>
#include <map>
#include <string>

#include "framework/QORMemoryFailure.h"

namespace {
// The open files, by handle.
struct Files {
  std::map<unsigned int, std::FILE*> open;
  unsigned int next = 1;
};

Files& TheFiles() {
  static Files files;
  return files;
}
}  // namespace

int QORFOpen(const QORUnicodeString& path, const char* mode, unsigned int* handle) try {
  if (!handle || !mode || path.IsEmpty()) return -1;
  const std::string name = path.ConvertToUTF8();
  Files& files = TheFiles();
  // The entry is made first, so that no file is left open without one.
  auto entry = files.open.emplace(files.next, nullptr).first;
  std::FILE* file = std::fopen(name.c_str(), mode);
  if (!file) {
    // The counter has not moved yet: if handle 5 fails to open, the next successful open gets 5.
    files.open.erase(entry);
    return -1;
  }
  entry->second = file;
  *handle = files.next++;
  return 0;
} catch (...) {
  QORNoteMemoryFailure();
  return -1;
}

int QORFWrite(unsigned int handle, const void* bytes, std::size_t count, std::size_t* written) {
  auto it = TheFiles().open.find(handle);
  if (it == TheFiles().open.end() || (!bytes && count > 0)) return -1;
  const std::size_t n = count > 0 ? std::fwrite(bytes, 1, count, it->second) : 0;
  if (written) *written = n;
  // A short write fails but still reports its progress: 60 of 100 bytes gives *written 60 and -1.
  return n == count ? 0 : -1;
}

int QORFClose(unsigned int handle) {
  auto it = TheFiles().open.find(handle);
  if (it == TheFiles().open.end()) return -1;
  // Closing flushes buffered bytes, so a write error may first appear here; the entry goes either
  // way, as the stream is no longer usable.
  const int closed = std::fclose(it->second);
  TheFiles().open.erase(it);
  return closed == 0 ? 0 : -1;
}
