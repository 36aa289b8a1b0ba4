#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "framework/QORPlatformExport.h"

// The byte sink that a light XML tree is written into.
class QOR_PLATFORM_API QORLightXmlOutputStreamBuffer {
 public:
  void Write(std::string_view bytes) { m_bytes.append(bytes); }
  void Write(char byte) { m_bytes.push_back(byte); }
  void Clear() noexcept { m_bytes.clear(); }
  // Makes room for `size` bytes in all, so that writing up to that many allocates nothing more.
  void Reserve(std::size_t size);
  std::size_t Size() const noexcept { return m_bytes.size(); }
  std::string_view Bytes() const noexcept { return m_bytes; }

  // Hands out a copy of the bytes written so far: 1, with a new buffer allocated with malloc (freed
  // by the caller with free()) and its length; with nothing written, 1 with a null buffer and 0.
  // 0 (outputs nulled) for a null argument, a size past the range of int or when memory runs out.
  int GetBuffer(char** buffer, int* length) const;

 private:
  std::string m_bytes;
};
