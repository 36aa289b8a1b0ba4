#pragma once
#include <cstddef>
#include <cstring>
#include <string_view>

#include "framework/QORPlatformExport.h"

// The byte sink that a light XML tree is written into. Its room is never filled before it is
// written: a document is large.
class QOR_PLATFORM_API QORLightXmlOutputStreamBuffer {
 public:
  QORLightXmlOutputStreamBuffer() noexcept = default;
  QORLightXmlOutputStreamBuffer(const QORLightXmlOutputStreamBuffer&) = delete;
  QORLightXmlOutputStreamBuffer& operator=(const QORLightXmlOutputStreamBuffer&) = delete;
  ~QORLightXmlOutputStreamBuffer();

  // Appends; std::bad_alloc when memory runs out.
  void Write(std::string_view bytes) {
    if (bytes.empty()) return;
    std::memcpy(Room(bytes.size()), bytes.data(), bytes.size());
    m_size += bytes.size();
  }
  void Write(char byte) {
    *Room(1) = byte;
    ++m_size;
  }
  void Clear() noexcept { m_size = 0; }
  // Empties the sink and gives its memory back.
  void Free() noexcept;
  // Makes room for `size` bytes in all, so that writing up to that many allocates nothing more.
  void Reserve(std::size_t size);
  std::size_t Size() const noexcept { return m_size; }
  std::string_view Bytes() const noexcept { return {m_bytes, m_size}; }

  // Hands out a copy of the bytes written so far: 1, with a new buffer allocated with malloc (freed
  // by the caller with free()) and its length; with nothing written, 1 with a null buffer and 0.
  // 0 (outputs nulled) for a null argument, a size past the range of int or when memory runs out.
  int GetBuffer(char** buffer, int* length) const;

 private:
  char* Room(std::size_t count) { return count <= m_capacity - m_size ? m_bytes + m_size : Grow(count); }
  char* Grow(std::size_t count);

  char* m_bytes = nullptr;
  std::size_t m_size = 0;
  std::size_t m_capacity = 0;
};
