#pragma once
#include "framework/QORBaseUnknown.h"

// The operations every typed list of the annotation frameworks offers. Positions are 0-based;
// Add inserts before `position` (a position at or past the count appends).
template <class Element>
class QORITypedList : public virtual QORBaseUnknown {
 public:
  using element_type = Element;

  virtual HRESULT Add(Element* item, int position) = 0;
  virtual int Count() const = 0;
  // The item at 0-based `index` with a new reference; E_FAIL (and *item null) outside the list.
  virtual HRESULT Item(int index, Element** item) const = 0;
  // Removes the first occurrence of the object (compared with IsEqual); E_FAIL when absent.
  virtual HRESULT Remove(Element* item) = 0;
  virtual HRESULT RemoveAll() = 0;

 protected:
  ~QORITypedList() override = default;
};
