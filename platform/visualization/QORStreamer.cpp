/*
 * Reads and writes a flat byte buffer through one shared position. Writes go through Put, which
 * has Room grow the buffer before a byte is copied, so a failed write changes nothing; reads
 * compare their count with Remaining() before they copy. The position stays at or below the
 * buffer's size throughout, and the subtraction in Remaining() relies on that.
 */
#include "visualization/QORStreamer.h"

#include <cstdlib>
#include <cstring>
#include <limits>

bool QORStreamer::Room(std::size_t count) noexcept {
  // A write inside the existing bytes needs no growth: with 10 bytes and the position at 4, a
  // count of 6 fits, while a count of 7 resizes to 11.
  if (m_position + count <= m_bytes.size()) return true;
  try {
    m_bytes.resize(m_position + count);
  } catch (...) {
    QORNoteMemoryFailure();
    // Memory ran out: the bytes are as they were.
    return false;
  }
  return true;
}

bool QORStreamer::Put(const std::uint8_t* data, std::size_t count) noexcept {
  if (!Room(count)) return false;
  if (count > 0) std::memcpy(m_bytes.data() + m_position, data, count);
  m_position += count;
  return true;
}

HRESULT QORStreamer::WriteInt(std::int32_t value, int /*mode*/) {
  const auto u = static_cast<std::uint32_t>(value);
  // Shifting the unsigned value gives the same bytes on any host: 258 becomes 02 01 00 00 and -2
  // becomes FE FF FF FF.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                 static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
  return Put(bytes, sizeof bytes) ? S_OK : E_FAIL;
}

HRESULT QORStreamer::WriteChar(const char* bytes, std::size_t count) {
  if (!bytes && count > 0) return E_FAIL;
  return Put(reinterpret_cast<const std::uint8_t*>(bytes), count) ? S_OK : E_FAIL;
}

HRESULT QORStreamer::WriteString(const char* text) { return WriteString(text, text ? std::strlen(text) : 0); }

HRESULT QORStreamer::WriteString(const char* text, std::size_t length) {
  if ((!text && length > 0) || length > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    return E_FAIL;
  // Room for the whole string first: a string is written whole or not at all.
  if (!Room(4 + length)) return E_FAIL;
  // This cannot run out of memory, since Room has already made space for the length and the text.
  WriteInt(static_cast<std::int32_t>(length));
  return WriteChar(text, length);
}

HRESULT QORStreamer::ReadInt(std::int32_t* value) {
  if (!value || Remaining() < 4) return E_FAIL;
  const std::uint8_t* p = m_bytes.data() + m_position;
  const std::uint32_t u = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                          static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  *value = static_cast<std::int32_t>(u);
  m_position += 4;
  return S_OK;
}

HRESULT QORStreamer::ReadChar(char* bytes, std::size_t count) {
  if ((!bytes && count > 0) || Remaining() < count) return E_FAIL;
  if (count > 0) std::memcpy(bytes, m_bytes.data() + m_position, count);
  m_position += count;
  return S_OK;
}

HRESULT QORStreamer::ReadString(char** text, std::size_t* length) {
  if (!text) return E_FAIL;
  *text = nullptr;
  const std::size_t start = m_position;
  std::int32_t n = 0;
  if (FAILED(ReadInt(&n))) return E_FAIL;
  if (n < 0 || static_cast<std::size_t>(n) > Remaining()) {
    // ReadInt has moved past the length by now, so the position goes back to where the string
    // began.
    m_position = start;
    return E_FAIL;
  }
  auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(n) + 1));
  if (!copy) {
    m_position = start;
    return E_FAIL;
  }
  ReadChar(copy, static_cast<std::size_t>(n));
  copy[n] = '\0';
  *text = copy;
  if (length) *length = static_cast<std::size_t>(n);
  return S_OK;
}

HRESULT QORStreamer::SetPosition(std::size_t position) {
  // The end itself is a valid position, and a write there appends.
  if (position > m_bytes.size()) return E_FAIL;
  m_position = position;
  return S_OK;
}
