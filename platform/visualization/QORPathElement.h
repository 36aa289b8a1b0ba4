#pragma once
#include <vector>

#include "QORBaseUnknown.h"
#include "QORVar.h"

// A path of objects from a top element down (for example the UI-active path of an editor), walked
// with a cursor.
class QOR_PLATFORM_API QORPathElement {
 public:
  void AddChildElement(QORBaseUnknown* element) { m_elements.emplace_back(element); }
  int GetSize() const noexcept { return static_cast<int>(m_elements.size()); }
  // Puts the cursor before the top element.
  void InitToTopElement() noexcept { m_cursor = 0; }
  // The next element down the path (no new reference), or null past the last one.
  QORBaseUnknown* NextChildElement() noexcept {
    return m_cursor < m_elements.size() ? m_elements[m_cursor++].get() : nullptr;
  }

 private:
  std::vector<QORBaseUnknown_var> m_elements;
  std::size_t m_cursor = 0;
};
