#pragma once
#include <utility>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORVar.h"

class QORRep;

// A path of objects from a top element down (for example the UI-active path of an editor), walked
// with a cursor. A path is an object of its own too (a reference-counted one when made with
// QORMake), so lists of related elements can hold paths.
class QOR_PLATFORM_API QORPathElement : public QORBaseUnknown {
 public:
  void AddChildElement(QORBaseUnknown* element) { m_elements.emplace_back(element); }
  int GetSize() const noexcept { return static_cast<int>(m_elements.size()); }
  // Puts the cursor before the top element.
  void InitToTopElement() noexcept { m_cursor = 0; }
  // The next element down the path (no new reference), or null past the last one.
  QORBaseUnknown* NextChildElement() noexcept {
    return m_cursor < m_elements.size() ? m_elements[m_cursor++].get() : nullptr;
  }
  // Puts the cursor below the leaf element.
  void InitToLeafElement() noexcept { m_cursor = m_elements.size(); }
  // The next element up the path (no new reference): the leaf first, null past the top one.
  QORBaseUnknown* NextFatherElement() noexcept { return m_cursor > 0 ? m_elements[--m_cursor].get() : nullptr; }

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

 protected:
  ~QORPathElement() override = default;
};
using QORPathElement_var = QORVar<QORPathElement>;
