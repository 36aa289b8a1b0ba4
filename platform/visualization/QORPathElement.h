#pragma once
#include <utility>
#include <vector>

#include "QORBaseUnknown.h"
#include "QORVar.h"

class QORRep;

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

  // For a path made from a pick (QORVisManager::GeneratePathElementFromPickPath): the
  // representations below the last object down to the one picked in, and the picked primitive's
  // index there (-1 for none).
  void SetPicked(std::vector<const QORRep*> reps, int primitive) {
    m_pickedReps = std::move(reps);
    m_pickedPrimitive = primitive;
  }
  const std::vector<const QORRep*>& GetPickedReps() const noexcept { return m_pickedReps; }
  int GetPickedPrimitive() const noexcept { return m_pickedPrimitive; }

 private:
  std::vector<QORBaseUnknown_var> m_elements;
  std::size_t m_cursor = 0;
  std::vector<const QORRep*> m_pickedReps;
  int m_pickedPrimitive = -1;
};
