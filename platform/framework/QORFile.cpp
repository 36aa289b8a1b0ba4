#include "framework/QORFile.h"

#include <cstdio>
#include <map>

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

int QORFOpen(const QORUnicodeString& path, const char* mode, unsigned int* handle) {
  if (!handle || !mode || path.IsEmpty()) return -1;
  std::FILE* file = std::fopen(path.ConvertToUTF8().c_str(), mode);
  if (!file) return -1;
  Files& files = TheFiles();
  *handle = files.next++;
  files.open[*handle] = file;
  return 0;
}

int QORFWrite(unsigned int handle, const void* bytes, std::size_t count, std::size_t* written) {
  auto it = TheFiles().open.find(handle);
  if (it == TheFiles().open.end() || (!bytes && count > 0)) return -1;
  const std::size_t n = count > 0 ? std::fwrite(bytes, 1, count, it->second) : 0;
  if (written) *written = n;
  return n == count ? 0 : -1;
}

int QORFClose(unsigned int handle) {
  auto it = TheFiles().open.find(handle);
  if (it == TheFiles().open.end()) return -1;
  const int closed = std::fclose(it->second);
  TheFiles().open.erase(it);
  return closed == 0 ? 0 : -1;
}
