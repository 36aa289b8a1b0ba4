#pragma once
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORPlatformExport.h"
#include "framework/QORVar.h"

// The kernel's list form: a count and an ordered array of objects, 0-based. A list that a getter
// hands out is the kernel's own: the caller reads it in place, never frees it, and takes a
// reference of its own (a handle) on an item it keeps beyond the call. The list holds one
// reference on each item; a caller may also build one to pass objects in.
class QOR_PLATFORM_API QORLightRawList {
 public:
  using const_iterator = std::vector<QORBaseUnknown_var>::const_iterator;

  QORLightRawList() = default;
  QORLightRawList(const QORLightRawList&) = default;
  QORLightRawList& operator=(const QORLightRawList&) = default;
  QORLightRawList(QORLightRawList&&) noexcept = default;
  QORLightRawList& operator=(QORLightRawList&&) noexcept = default;
  ~QORLightRawList() = default;

  int Count() const noexcept { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const noexcept { return m_items.empty(); }
  // The item at a 0-based position (no new reference); null past either end.
  QORBaseUnknown* Item(int index) const noexcept;
  QORBaseUnknown* operator[](int index) const noexcept { return Item(index); }
  // 0-based position of the first item that is the same object (through any interface), -1 when absent.
  int Locate(QORBaseUnknown* item) const;

  // Appends an item with a reference of the list's own; a null item is kept as a null entry.
  void Append(QORBaseUnknown* item);
  // Drops every item. The items are released after the list is already empty, so an item that
  // goes meanwhile never sees a half-cleared list.
  void Clear() noexcept;

  const_iterator begin() const noexcept { return m_items.begin(); }
  const_iterator end() const noexcept { return m_items.end(); }

 private:
  std::vector<QORBaseUnknown_var> m_items;
};
