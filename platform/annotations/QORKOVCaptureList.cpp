/*
 * Lets one capture list be used through two interfaces, as typed captures or as plain objects,
 * over the same stored elements. The plain-object Add and Remove query the item for QORIKOVCapture
 * and pass it to the typed overloads, so an object without that interface is refused with E_FAIL.
 */
#include "annotations/QORKOVCaptureList.h"

HRESULT QORKOVCaptureList::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORKOVCaptureList, QORIKOVCaptureList, QORIDAKCaptureList>(this, iid, out) == S_OK)
    return S_OK;
  return QORTypedList<QORIKOVCaptureList>::QueryInterface(iid, out);
}

HRESULT QORKOVCaptureList::Add(QORBaseUnknown* item, int position) {
  auto capture = QORQuery<QORIKOVCapture>(item);
  return capture ? Add(capture.get(), position) : E_FAIL;
}

HRESULT QORKOVCaptureList::Item(int index, QORBaseUnknown** item) const {
  if (!item) return E_FAIL;
  // An index outside the list leaves this null, so the caller gets null along with E_FAIL.
  QORIKOVCapture* capture = nullptr;
  const HRESULT hr = Item(index, &capture);
  *item = capture;  // the reference taken by Item passes to the caller
  return hr;
}

HRESULT QORKOVCaptureList::Remove(QORBaseUnknown* item) {
  auto capture = QORQuery<QORIKOVCapture>(item);
  return capture ? Remove(capture.get()) : E_FAIL;
}

HRESULT QORCreateQORIKOVCaptureList(QORIKOVCaptureList** list) {
  if (!list) return E_FAIL;
  *list = nullptr;
  try {
    *list = QORMake<QORKOVCaptureList>().Detach();
  } catch (...) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  return S_OK;
}
