/*
 * Wraps a std::vector so that callers count positions from 1, with 0 free to mean "not found".
 * Each method that takes or returns a position converts it to or from the vector's 0-based index,
 * while the iterators go straight to the vector for range-based loops. Insertion and removal
 * tolerate positions out of range; element access does not.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

// The framework's value list: 1-based positions, values copied in.
template <class T>
class QORListVal {
 public:
  QORListVal() = default;
  QORListVal(std::initializer_list<T> values) : m_items(values) {}

  int Size() const noexcept { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const noexcept { return m_items.empty(); }
  void Append(const T& value) { m_items.push_back(value); }
  void Append(const QORListVal& other) { m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end()); }
  // Inserts before 1-based `position` (Size()+1 appends).
  void InsertAt(int position, const T& value) {
    // Out-of-range positions are pulled to the nearest end: with three items, position 9 gives
    // index 8, clamped to 3, which appends, and position 0 inserts at the front.
    const auto index = std::clamp(position - 1, 0, Size());
    m_items.insert(m_items.begin() + index, value);
  }
  // 1-based access; the caller checks the position against Size().
  T& operator[](int position) { return m_items[static_cast<std::size_t>(position - 1)]; }
  const T& operator[](int position) const { return m_items[static_cast<std::size_t>(position - 1)]; }
  // 1-based position of the first equal value, 0 when absent.
  int Locate(const T& value) const {
    // A match at index 0 is returned as 1, so 0 stays unambiguous.
    auto it = std::find(m_items.begin(), m_items.end(), value);
    return it == m_items.end() ? 0 : static_cast<int>(it - m_items.begin()) + 1;
  }
  void RemovePosition(int position) {
    // A position outside 1..Size() is ignored, so a 0 from Locate can be passed straight in.
    if (position >= 1 && position <= Size()) m_items.erase(m_items.begin() + (position - 1));
  }
  void RemoveAll() noexcept { m_items.clear(); }
  void Reserve(int n) { m_items.reserve(static_cast<std::size_t>(n)); }

  auto begin() noexcept { return m_items.begin(); }
  auto end() noexcept { return m_items.end(); }
  auto begin() const noexcept { return m_items.begin(); }
  auto end() const noexcept { return m_items.end(); }

  friend bool operator==(const QORListVal&, const QORListVal&) = default;

 private:
  std::vector<T> m_items;
};
