#include "QORITTRSList.h"

#include "QORTypedListCopy.h"

HRESULT QORCreateQORITTRSList(QORITTRSList* source, QORITTRSList** list) {
  return QORMakeTypedList<QORITTRSList>(source, list);
}
