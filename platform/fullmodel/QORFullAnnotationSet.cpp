/*
 * Holds the contents of an annotation set and hands them out through the set interfaces.
 * CreateAnnotation enters each new annotation in the typed list behind Item and Count and also in
 * the general list behind GetDAKs, while AddDAK feeds the general list alone. The interface
 * getters go through the failure switch before they look at their output pointer. On destruction
 * the set first breaks the links among its members, then lets its own references go.
 */
#include "fullmodel/QORFullAnnotationSet.h"

#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCaptureList.h"
#include "fullmodel/QORFullCapture.h"
#include "fullmodel/QORFullListFill.h"
#include "fullmodel/QORFullView.h"
#include "product/QORIProduct.h"
#include "ttrs/QORITTRSList.h"

QORFullAnnotationSet::~QORFullAnnotationSet() {
  // This has to run while the set still holds its annotations: two that refer to each other would
  // otherwise keep each other alive after the set has released them.
  for (const QORFullAnnotation_var& annotation : m_annotations) annotation->DropLinks();
  // Views compounded of each other and captures that show each other would keep each other.
  for (const QORBaseUnknown_var& view : m_views)
    if (auto* full = dynamic_cast<QORFullView*>(view.get())) full->DropLinks();
  // AddCapture accepts any QORBaseUnknown, so captures of another class can be in the list; the
  // cast skips them.
  for (const QORBaseUnknown_var& capture : m_captures)
    if (auto* full = dynamic_cast<QORFullCapture*>(capture.get())) full->DropLinks();
  DropFactLinks();
}

HRESULT QORFullAnnotationSet::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullAnnotationSet, QORIKOVSet, QORIDAKSet, QORIKOVSetGenerationMode, QORIKOVThumbnail,
                          QORIDAKComponent>(this, iid, out) == S_OK)
    return S_OK;
  // The facts are asked after the set's own interfaces; the alias interface that the constructor
  // enables with AnswerFact is one of theirs.
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

QORFullAnnotation* QORFullAnnotationSet::CreateAnnotation(std::initializer_list<IID> answered) {
  m_annotations.push_back(QORMake<QORFullAnnotation>(answered));
  // The general list gets the same object, kept through its QORIDAKComponent base, so creation
  // order is shared with items from AddDAK.
  m_daks.emplace_back(static_cast<QORIDAKComponent*>(m_annotations.back().get()));
  return m_annotations.back().get();
}

QORFullAnnotation* QORFullAnnotationSet::Item(int index) const noexcept {
  // The range is checked while the index is still signed, since -1 cast to size_t would become a
  // huge position. With 3 annotations, 0 to 2 are valid and -1 or 3 give null.
  if (index < 0 || index >= Count()) return nullptr;
  return m_annotations[static_cast<std::size_t>(index)].get();
}

HRESULT QORFullAnnotationSet::GetDAKs(QORIDAKList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_daks, [](QORIDAKList** made) { return QORCreateQORIDAKList(made); });
}

HRESULT QORFullAnnotationSet::GetTTRS(QORITTRSList** list) try {
  QOR_LIGHT_FAILPOINT();
  if (!list) return E_FAIL;
  // A list given by the caller is filled.
  if (!*list && FAILED(QORCreateQORITTRSList(list))) return E_FAIL;
  // Passing Count() as the position appends: a caller's list of 2 items gets the first TTRS at 2
  // and the next at 3. Items that do not answer QORITTRS are skipped without an error.
  for (const QORBaseUnknown_var& item : m_ttrs)
    if (auto ttrs = QORITTRS_var::CastTo(item.get())) (*list)->Add(ttrs, (*list)->Count());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationSet::GetViews(QORIDAKViewList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_views, [](QORIDAKViewList** made) { return QORCreateQORIDAKViewList(made); });
}

HRESULT QORFullAnnotationSet::GetCaptures(QORIKOVCaptureList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_captures,
                            [](QORIKOVCaptureList** made) { return QORCreateQORIKOVCaptureList(made); });
}

HRESULT QORFullAnnotationSet::GetCaptures(QORIDAKCaptureList** list) {
  QOR_LIGHT_FAILPOINT();
  return QORFullFillNewList(list, m_captures,
                            [](QORIDAKCaptureList** made) { return QORCreateQORIDAKCaptureList(made); });
}

HRESULT QORFullAnnotationSet::GetProduct(QORIProduct** product) {
  QOR_LIGHT_FAILPOINT();
  if (!product) return E_FAIL;
  *product = nullptr;
  // The cast yields a reference of its own, which Detach passes to the caller. With no product, or
  // one that does not answer QORIProduct, the call fails and the output stays null.
  auto answered = QORIProduct_var::CastTo(m_product.get());
  if (!answered) return E_FAIL;
  *product = answered.Detach();
  return S_OK;
}

HRESULT QORFullAnnotationSet::GetLightweightSaveFlag(unsigned char* flag) {
  QOR_LIGHT_FAILPOINT();
  if (!flag) return E_FAIL;
  *flag = m_saveFlag;
  return S_OK;
}

HRESULT QORFullAnnotationSet::GetContextType(unsigned int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_FAIL;
  *type = m_contextType;
  return S_OK;
}

HRESULT QORFullAnnotationSet::SetContextType(unsigned int type) {
  QOR_LIGHT_FAILPOINT();
  m_contextType = type;
  return S_OK;
}

HRESULT QORFullAnnotationSet::GetSpecificationType(int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_FAIL;
  *type = m_specificationType;
  return S_OK;
}

int QORFullAnnotationSet::IsAKindOf(const char* name) const {
  // The null test is needed because comparing a std::string with a null pointer is undefined.
  // Added names must match exactly, including case; otherwise the base class decides.
  if (name)
    for (const std::string& kind : m_kindNames)
      if (kind == name) return 1;
  return QORBaseUnknown::IsAKindOf(name);
}

HRESULT QORFullAnnotationSet::SetGenerationMode(int mode) try {
  QOR_LIGHT_FAILPOINT();
  m_mode = mode;
  // Repeated values are recorded as well: setting 1, 1 and 2 leaves the mode at 2 and the history
  // at 1, 1, 2.
  m_modeChanges.push_back(mode);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullAnnotationSet::GetThumbnail(_SEQUENCE_octet& thumbnail, int kind) try {
  QOR_LIGHT_FAILPOINT();
  // Looking up with find keeps the map unchanged for an unknown kind, where operator[] would
  // insert an empty thumbnail that later calls would report as present.
  auto it = m_thumbnails.find(kind);
  if (it == m_thumbnails.end()) return E_FAIL;
  thumbnail = it->second;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
