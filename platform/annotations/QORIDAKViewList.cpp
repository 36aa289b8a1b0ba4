#include "QORIDAKViewList.h"

#include "QORTypedListCopy.h"

HRESULT QORCreateQORIDAKViewList(QORIDAKViewList* source, QORIDAKViewList** list) { return QORMakeTypedList<QORIDAKViewList>(source, list); }
