#pragma once
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORMemoryFailure.h"
#include "framework/QORVar.h"

// A new list for the caller (*list must be null) with the items that answer its element interface,
// in order. E_FAIL for a null out-pointer, a list already in hand, or a list that cannot be made;
// memory that runs out is noted and gives E_FAIL with nothing handed out.
template <class List, class Create>
HRESULT QORFullFillNewList(List** list, const std::vector<QORBaseUnknown_var>& items, Create create) noexcept try {
  if (!list || *list) return E_FAIL;
  QORVar<List> made;
  if (FAILED(create(made.Out())) || !made) return E_FAIL;
  int position = 0;
  for (const QORBaseUnknown_var& item : items) {
    auto element = QORVar<typename List::element_type>::CastTo(item.get());
    if (element && SUCCEEDED(made->Add(element, position))) ++position;
  }
  *list = made.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
