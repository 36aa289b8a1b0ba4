#include "QORIDAKCaptureList.h"

#include "QORTypedListCopy.h"

HRESULT QORCreateQORIDAKCaptureList(QORIDAKCaptureList** list) { return QORMakeTypedList<QORIDAKCaptureList>(nullptr, list); }
