#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/QORPlatformExport.h"
#include "framework/QORResult.h"

// The streamer of a lightweight-document container: a byte buffer with a position.
//
// Byte form: an int is 4 bytes, little-endian, two's complement; a byte run is written as given;
// a string is an int length followed by that many bytes (no terminator). Writes go at the
// position (overwriting, then growing the buffer); every read is checked against the bytes that
// remain and fails, leaving the position where it was, when they do not suffice. A write that
// cannot get the memory it needs fails with the bytes and the position as they were.
class QOR_PLATFORM_API QORStreamer {
 public:
  QORStreamer() = default;
  explicit QORStreamer(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

  // `mode` is the framework's and unused.
  HRESULT WriteInt(std::int32_t value, int mode = 0);
  HRESULT WriteChar(const char* bytes, std::size_t count);
  HRESULT WriteString(const char* text);
  HRESULT WriteString(const char* text, std::size_t length);

  HRESULT ReadInt(std::int32_t* value);
  // Reads `count` bytes into the caller's buffer.
  HRESULT ReadChar(char* bytes, std::size_t count);
  // A new NUL-terminated copy of the next string, allocated with malloc and freed by the caller
  // with free(); its length (without the terminator) in *length when given. A negative length or
  // one that passes the end fails with nothing allocated.
  HRESULT ReadString(char** text, std::size_t* length = nullptr);
  // A class name: a string as above.
  HRESULT ReadClassName(char** name) { return ReadString(name); }

  std::size_t GetPosition() const noexcept { return m_position; }
  // Moves to `position`; E_FAIL past the end (the position stays).
  HRESULT SetPosition(std::size_t position);
  std::size_t GetSize() const noexcept { return m_bytes.size(); }
  std::size_t Remaining() const noexcept { return m_bytes.size() - m_position; }
  bool IsEmpty() const noexcept { return m_bytes.empty(); }

  const std::vector<std::uint8_t>& Bytes() const noexcept { return m_bytes; }
  void SetBytes(std::vector<std::uint8_t> bytes) {
    m_bytes = std::move(bytes);
    m_position = 0;
  }
  void Clear() noexcept {
    m_bytes.clear();
    m_position = 0;
  }

 private:
  // Room for `count` bytes at the position; false, the bytes untouched, when memory runs out.
  bool Room(std::size_t count) noexcept;
  bool Put(const std::uint8_t* data, std::size_t count) noexcept;

  std::vector<std::uint8_t> m_bytes;
  std::size_t m_position = 0;
};
