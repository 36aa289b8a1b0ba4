/*
 * Creates an empty capture list through the shared typed-list template.
 */
#include "annotations/QORIDAKCaptureList.h"

#include "annotations/QORTypedListCopy.h"

HRESULT QORCreateQORIDAKCaptureList(QORIDAKCaptureList** list) {
  return QORMakeTypedList<QORIDAKCaptureList>(nullptr, list);
}
