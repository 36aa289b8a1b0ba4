#pragma once
#include <memory>
#include <vector>

// A list of records that it owns: 1-based positions, a null entry kept as given.
template <class T>
class QOROmxList {
 public:
  QOROmxList() = default;
  QOROmxList(const QOROmxList&) = delete;
  QOROmxList& operator=(const QOROmxList&) = delete;
  QOROmxList(QOROmxList&&) noexcept = default;
  QOROmxList& operator=(QOROmxList&&) noexcept = default;

  int Size() const noexcept { return static_cast<int>(m_items.size()); }
  // The record at a 1-based position (the list keeps it); null past either end.
  T* operator[](int position) const noexcept {
    return position < 1 || position > Size() ? nullptr : m_items[static_cast<std::size_t>(position - 1)].get();
  }
  // Takes the record over.
  void Append(std::unique_ptr<T> item) { m_items.push_back(std::move(item)); }
  void RemoveAll() noexcept { m_items.clear(); }

 private:
  std::vector<std::unique_ptr<T>> m_items;
};
