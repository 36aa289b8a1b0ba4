/*
 * Instantiates the shared typed-list maker for TTRS; source may be null.
 */
#include "ttrs/QORITTRSList.h"

#include "annotations/QORTypedListCopy.h"

HRESULT QORCreateQORITTRSList(QORITTRSList* source, QORITTRSList** list) {
  return QORMakeTypedList<QORITTRSList>(source, list);
}
