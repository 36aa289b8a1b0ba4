/*
 * Keeps the written bytes in one malloc block that grows by realloc, and hands out separate copies
 * that outlive it. An append that finds too little room goes through Grow to Reserve.
 */
#include "xml/QORLightXmlOutputStreamBuffer.h"

#include <climits>
#include <cstdlib>
#include <new>

#include "framework/QORLargeBuffer.h"

QORLightXmlOutputStreamBuffer::~QORLightXmlOutputStreamBuffer() { std::free(m_bytes); }

void QORLightXmlOutputStreamBuffer::Free() noexcept {
  std::free(m_bytes);
  m_bytes = nullptr;
  m_size = m_capacity = 0;
}

int QORLightXmlOutputStreamBuffer::GetBuffer(char** buffer, int* length) const {
  if (!buffer || !length) return 0;
  *buffer = nullptr;
  *length = 0;
  if (m_size == 0) return 1;
  if (m_size > static_cast<std::size_t>(INT_MAX)) return 0;
  auto* copy = static_cast<char*>(std::malloc(m_size));
  if (!copy) return 0;
  std::memcpy(copy, m_bytes, m_size);
  *buffer = copy;
  *length = static_cast<int>(m_size);
  return 1;
}

void QORLightXmlOutputStreamBuffer::Reserve(std::size_t size) {
  if (size <= m_capacity) return;
  auto* grown = static_cast<char*>(std::realloc(m_bytes, size));
  // A failed realloc leaves the old block valid, so m_bytes is replaced only after this check.
  if (!grown) throw std::bad_alloc();
  m_bytes = grown;
  m_capacity = size;
  QORAdviseLargeBuffer(m_bytes, m_capacity);
}

char* QORLightXmlOutputStreamBuffer::Grow(std::size_t count) {
  if (count > SIZE_MAX / 2 - m_size) throw std::bad_alloc();
  const std::size_t needed = m_size + count;
  // At least doubles: with 100 of 100 bytes used, 1 more asks for 200 and 300 more for 400.
  Reserve(needed > 2 * m_capacity ? needed : 2 * m_capacity);
  return m_bytes + m_size;
}
