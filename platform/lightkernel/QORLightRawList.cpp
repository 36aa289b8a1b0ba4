/*
 * Keeps counted references in an ordered array, with bounds-checked reads and a lookup by object
 * identity instead of pointer value.
 */
#include "lightkernel/QORLightRawList.h"

#include <utility>

QORBaseUnknown* QORLightRawList::Item(int index) const noexcept {
  if (index < 0 || index >= Count()) return nullptr;
  return m_items[static_cast<std::size_t>(index)].get();
}

int QORLightRawList::Locate(QORBaseUnknown* item) const {
  if (!item) return -1;
  for (int i = 0; i < Count(); ++i) {
    QORBaseUnknown* candidate = m_items[static_cast<std::size_t>(i)].get();
    // A null entry never matches, yet it still takes up a position.
    if (candidate && candidate->IsEqual(item)) return i;
  }
  return -1;
}

void QORLightRawList::Append(QORBaseUnknown* item) { m_items.emplace_back(item); }

void QORLightRawList::Clear() noexcept {
  std::vector<QORBaseUnknown_var> released;
  released.swap(m_items);
}
