/*
 * Makes a list of plain objects, empty or copied, through QORMakeTypedList.
 */
#include "annotations/QORIUnknownList.h"

#include "annotations/QORTypedListCopy.h"

HRESULT QORCreateQORIUnknownList(QORIUnknownList* source, QORIUnknownList** list) {
  return QORMakeTypedList<QORIUnknownList>(source, list);
}
