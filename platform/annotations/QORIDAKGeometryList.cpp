/*
 * Creates an empty geometry list through the shared typed-list template.
 */
#include "annotations/QORIDAKGeometryList.h"

#include "annotations/QORTypedListCopy.h"

HRESULT QORCreateQORIDAKGeometryList(QORIDAKGeometryList** list) {
  return QORMakeTypedList<QORIDAKGeometryList>(nullptr, list);
}
