#include "QORIDAKGeometryList.h"

#include "QORTypedListCopy.h"

HRESULT QORCreateQORIDAKGeometryList(QORIDAKGeometryList** list) { return QORMakeTypedList<QORIDAKGeometryList>(nullptr, list); }
