/*
 * Makes view lists by handing both arguments to the shared typed-list template.
 */
#include "annotations/QORIDAKViewList.h"

#include "annotations/QORTypedListCopy.h"

HRESULT QORCreateQORIDAKViewList(QORIDAKViewList* source, QORIDAKViewList** list) {
  return QORMakeTypedList<QORIDAKViewList>(source, list);
}
