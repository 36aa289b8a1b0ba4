#pragma once
#include "annotations/QORTypedList.h"

// Makes a new typed list into *list: empty, or holding the items of `source` in order. E_FAIL with
// *list null when memory runs out.
template <class ListInterface>
HRESULT QORMakeTypedList(ListInterface* source, ListInterface** list) noexcept {
  if (!list) return E_FAIL;
  *list = nullptr;
  try {
    auto made = QORMake<QORTypedList<ListInterface>>();
    if (source) {
      for (int i = 0; i < source->Count(); ++i) {
        QORVar<typename ListInterface::element_type> item;
        if (SUCCEEDED(source->Item(i, item.Out())) && FAILED(made->Add(item, made->Count()))) return E_FAIL;
      }
    }
    *list = made.Detach();
    return S_OK;
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
}
