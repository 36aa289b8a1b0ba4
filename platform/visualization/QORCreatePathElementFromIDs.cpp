/*
 * Walks down nested bags, matching one id per level, and stores the representations found in the
 * path element. Arguments are checked before the walk, and the element is touched last. The
 * starting representation is not part of the result.
 */
#include "visualization/QORCreatePathElementFromIDs.h"

#include <utility>
#include <vector>

#include "framework/QORMemoryFailure.h"
#include "visualization/QORBagRep.h"
#include "visualization/QORRep.h"

namespace {
// The child of a bag that carries the id, or null.
const QORRep* ChildWithId(const QORRep* rep, int id) {
  // A representation that is not a bag has no children to search, which ends the walk; among
  // children sharing an id, the first wins.
  const auto* bag = dynamic_cast<const QORBagRep*>(rep);
  if (!bag) return nullptr;
  for (int i = 0; i < bag->GetChildCount(); ++i) {
    const QORRep* child = bag->GetChild(i);
    const QORModelIdentificator* identificator = child ? child->GetIdentificator() : nullptr;
    if (identificator && identificator->GetIntId() == id) return child;
  }
  return nullptr;
}
}  // namespace

HRESULT QORCreatePathElementFromIDs(QORPathElement* element, QORRep* rep, const int* ids, int count,
                                    const int* subElementIds, int subElementCount) try {
  if (!element || !rep || !ids || count <= 0 || subElementCount < 0) return E_FAIL;
  if (subElementCount > 0 && (!subElementIds || subElementCount > count)) return E_FAIL;
  // For ids 4, 7, 9 and sub-element ids 7, 9, this compares positions 1 and 2; the picked
  // primitive is then 9.
  for (int i = 0; i < subElementCount; ++i)
    if (subElementIds[i] != ids[count - subElementCount + i]) return E_FAIL;

  std::vector<const QORRep*> found;
  const QORRep* current = rep;
  for (int i = 0; i < count; ++i) {
    current = ChildWithId(current, ids[i]);
    if (!current) break;
    found.push_back(current);
  }
  if (found.empty()) return E_FAIL;
  if (subElementCount > 0 && static_cast<int>(found.size()) != count) return E_FAIL;
  element->SetPicked(std::move(found), subElementCount > 0 ? subElementIds[subElementCount - 1] : -1);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
