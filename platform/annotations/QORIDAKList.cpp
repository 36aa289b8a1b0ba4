#include "QORIDAKList.h"

#include "QORTypedListCopy.h"

HRESULT QORCreateQORIDAKList(QORIDAKList* source, QORIDAKList** list) { return QORMakeTypedList<QORIDAKList>(source, list); }
