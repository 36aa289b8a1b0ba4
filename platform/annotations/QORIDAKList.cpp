/*
 * Forwards list creation and copying to the shared typed-list template.
 */
#include "annotations/QORIDAKList.h"

#include "annotations/QORTypedListCopy.h"

HRESULT QORCreateQORIDAKList(QORIDAKList* source, QORIDAKList** list) {
  return QORMakeTypedList<QORIDAKList>(source, list);
}
