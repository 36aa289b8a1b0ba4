#include "xml/QORLightXmlOutputStreamBuffer.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "framework/QORLargeBuffer.h"

int QORLightXmlOutputStreamBuffer::GetBuffer(char** buffer, int* length) const {
  if (!buffer || !length) return 0;
  *buffer = nullptr;
  *length = 0;
  if (m_bytes.empty()) return 1;
  if (m_bytes.size() > static_cast<std::size_t>(INT_MAX)) return 0;
  auto* copy = static_cast<char*>(std::malloc(m_bytes.size()));
  if (!copy) return 0;
  std::memcpy(copy, m_bytes.data(), m_bytes.size());
  *buffer = copy;
  *length = static_cast<int>(m_bytes.size());
  return 1;
}

void QORLightXmlOutputStreamBuffer::Reserve(std::size_t size) {
  if (size <= m_bytes.capacity()) return;
  m_bytes.reserve(size);
  QORAdviseLargeBuffer(m_bytes.data(), m_bytes.capacity());
}
