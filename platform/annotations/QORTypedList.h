/*
 * Implements the typed-list operations over one vector of handles that hold a reference to each
 * element. Add refuses null, which lets Item and Remove use an entry without testing it. Derived
 * lists can reach the vector directly and must keep it free of null entries.
 */
#pragma once
#include <algorithm>
#include <vector>

#include "annotations/QORITypedList.h"
#include "framework/QORVar.h"

// The platform's typed list: an ordered vector of references to the elements.
template <class ListInterface>
class QORTypedList : public ListInterface {
 public:
  using Element = typename ListInterface::element_type;

  HRESULT QueryInterface(const IID& iid, void** out) override {
    if (!out) return E_INVALIDARG;
    if (QORAnswerInterfaces<QORTypedList, ListInterface>(this, iid, out) == S_OK) return S_OK;
    return QORBaseUnknown::QueryInterface(iid, out);
  }

  // E_FAIL, the list unchanged, for a null item or when memory runs out.
  HRESULT Add(Element* item, int position) override {
    if (!item) return E_FAIL;
    // With 3 items, position 7 becomes 3 and appends, and position -1 becomes 0 and inserts at the
    // front.
    const int at = std::clamp(position, 0, Count());
    try {
      m_items.insert(m_items.begin() + at, QORVar<Element>(item));
    } catch (...) {
      QORNoteMemoryFailure();
      return E_FAIL;
    }
    return S_OK;
  }
  int Count() const override { return static_cast<int>(m_items.size()); }
  HRESULT Item(int index, Element** item) const override {
    if (!item) return E_FAIL;
    *item = nullptr;
    if (index < 0 || index >= Count()) return E_FAIL;
    *item = m_items[static_cast<std::size_t>(index)].get();
    (*item)->AddRef();
    return S_OK;
  }
  HRESULT Remove(Element* item) override {
    // Only the first match goes, so an object listed twice stays once. A null item matches nothing
    // and gives E_FAIL.
    auto it = std::find_if(m_items.begin(), m_items.end(),
                           [item](const QORVar<Element>& held) { return item && held->IsEqual(item); });
    if (it == m_items.end()) return E_FAIL;
    m_items.erase(it);
    return S_OK;
  }
  HRESULT RemoveAll() override {
    m_items.clear();
    return S_OK;
  }

 protected:
  std::vector<QORVar<Element>> m_items;
  // Protected so that outside code cannot delete a list directly but releases its reference
  // instead.
  ~QORTypedList() override = default;
};
