#include "QORIUnknownList.h"

#include "QORTypedListCopy.h"

HRESULT QORCreateQORIUnknownList(QORIUnknownList* source, QORIUnknownList** list) {
  return QORMakeTypedList<QORIUnknownList>(source, list);
}
