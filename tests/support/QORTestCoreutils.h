#pragma once
// Independent checks of our formats: Base64 decoded by coreutils' base64, zlib-compressed bytes
// inflated by zlib's own uncompress.
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

// Decodes a Base64 text with coreutils `base64 -d`, through a file; false when base64 refuses it.
inline bool QORTestBase64Decode(const std::string& text, std::string* bytes) {
  static int counter = 0;
  const std::filesystem::path file =
      std::filesystem::path(QOR_TEST_BINARY_DIR) /
      ("coreutils-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".txt");
  {
    std::ofstream out(file, std::ios::binary);
    out << text;
  }
  const std::string command = "base64 -d '" + file.string() + "'";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  bytes->clear();
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) bytes->append(chunk, n);
  const int status = ::pclose(pipe);
  std::filesystem::remove(file);
  return status == 0;
}

// Inflates `compressedLength` bytes with zlib's uncompress into exactly `length` bytes; false when
// zlib refuses them or they do not inflate to that length.
inline bool QORTestUncompress(const char* buffer, int compressedLength, int length, std::string* bytes) {
  if (!buffer || compressedLength <= 0 || length < 0) return false;
  bytes->assign(static_cast<std::size_t>(length) + 1, '\0');
  uLongf size = static_cast<uLongf>(bytes->size());
  if (uncompress(reinterpret_cast<Bytef*>(bytes->data()), &size, reinterpret_cast<const Bytef*>(buffer),
                 static_cast<uLong>(compressedLength)) != Z_OK)
    return false;
  if (size != static_cast<uLongf>(length)) return false;
  bytes->resize(size);
  return true;
}
