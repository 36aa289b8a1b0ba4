#pragma once
#include "annotations/QORTypedList.h"

// Makes a new typed list into *list: empty, or holding the items of `source` in order.
template <class ListInterface>
HRESULT QORMakeTypedList(ListInterface* source, ListInterface** list) {
  if (!list) return E_FAIL;
  *list = nullptr;
  auto made = QORMake<QORTypedList<ListInterface>>();
  if (source) {
    for (int i = 0; i < source->Count(); ++i) {
      QORVar<typename ListInterface::element_type> item;
      if (SUCCEEDED(source->Item(i, item.Out()))) made->Add(item, made->Count());
    }
  }
  *list = made.Detach();
  return S_OK;
}
