/*
 * Hands out the note text from the decoded record, the second text from the current attribute
 * string, and the note's URLs through the object's QORILOQURLLink interface. Reading, replacing
 * and removing a URL share ReadNoteURL, which turns a position into the URL's text because
 * RemoveURL is given a text and not a position. GetAssociatedAnnotations is all or nothing: one
 * item that cannot be added discards the whole list.
 */
#include <memory>

#include "QORDAKLightAttributeReader.h"
#include "QOREDAKLightModelItf.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORLightRawList.h"

// Texts and notes of a light annotation: the note's texts, its URLs and the annotations it is
// associated with.

HRESULT QOREDAKLightModelItf::GetText(char16_t** text) try {
  if (!text) return E_FAIL;
  return CopyOut(m_record.NoteText, text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetSecondText(char16_t** text) try {
  if (!text) return E_FAIL;
  const WideText attributes = CurrentAttributes();
  if (!attributes) return E_FAIL;
  QORUnicodeString second;
  if (!QORDAKLightAttributeReader::ReadSecondText(QORUnicodeString(attributes.get()), &second)) return E_FAIL;
  return CopyOut(second, text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetNoteURLCount(int* count) {
  if (!count) return E_FAIL;
  auto link = ExtendedAs<QORILOQURLLink>();
  if (!link) return E_FAIL;
  return link->GetURLCount(count);
}

HRESULT QOREDAKLightModelItf::ReadNoteURL(QORILOQURLLink* link, int index, QORUnicodeString& url) {
  std::unique_ptr<QORListValQORUnicodeString> urls;
  link->GetURLList(urls);
  // The index comes from the caller: below 0 or past the end names no URL.
  if (!urls || index < 0 || index >= urls->Size()) return E_FAIL;
  // Callers count from 0 and the list from 1: with three URLs, index 2 reads entry 3, and index 3
  // has already been refused.
  url = (*urls)[index + 1];
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetNoteURL(int index, char16_t** url) try {
  if (!url) return E_FAIL;
  auto link = ExtendedAs<QORILOQURLLink>();
  if (!link) return E_FAIL;
  QORUnicodeString read;
  if (FAILED(ReadNoteURL(link, index, read))) return E_FAIL;
  return CopyOut(read, url);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::SetNoteURL(const char16_t* url, int position) try {
  if (!url) return E_FAIL;
  auto link = ExtendedAs<QORILOQURLLink>();
  if (!link) return E_FAIL;
  const QORUnicodeString text(url);
  int count = 0;
  link->GetURLCount(&count);
  // Only positions 1 to count - 1 replace a URL; 0, negative positions and those past the end add
  // one. The count stays 0 when the link does not give it, which also leads to adding.
  if (position < 1 || position >= count) {
    link->AddURL(text);
    return S_OK;
  }
  // Turn the list once: every URL goes to the back in order, the one at the position replaced.
  for (int i = 0; i < count; ++i) {
    QORUnicodeString first;
    // Index 0 is the front each time, since the turn before moved its URL away. With A, B, C and
    // the new X at position 1, the list becomes B C A, then C A X, then A X C.
    ReadNoteURL(link, 0, first);
    link->AddURL(i == position ? text : first);
    link->RemoveURL(first);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::RemoveNoteURL(int index) try {
  auto link = ExtendedAs<QORILOQURLLink>();
  if (!link) return E_FAIL;
  QORUnicodeString url;
  ReadNoteURL(link, index, url);
  link->RemoveURL(url);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetAssociatedAnnotations(QORIDAKList** list) try {
  if (!list) return E_INVALIDARG;
  if (!*list) QORCreateQORIDAKList(list);
  if (!*list) return E_FAIL;
  // Drops the list and clears the pointer even when the caller supplied the list, so a caller must
  // not go on using another copy of that pointer unless it holds its own reference.
  const auto fail = [list] {
    (*list)->Release();
    *list = nullptr;
    return E_FAIL;
  };
  auto model = ExtendedAs<QORIDAKLightModel>();
  const QORLightRawList* associated = nullptr;
  if (!model || FAILED(model->GetAssociatedDAK(&associated))) return fail();
  // No associated list at all is a normal answer: S_OK with nothing added.
  if (!associated) return S_OK;
  bool everyItemAdded = true;
  int added = 0;
  for (QORBaseUnknown* item : *associated) {
    auto component = QORQuery<QORIDAKComponent>(item);
    if (component && SUCCEEDED((*list)->Add(component, added)))
      ++added;
    else
      everyItemAdded = false;
  }
  return everyItemAdded ? S_OK : fail();
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
