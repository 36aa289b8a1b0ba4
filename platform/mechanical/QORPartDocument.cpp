/*
 * Collects annotation sets in a document and hands them out through a newly created list, so a
 * caller that alters the list leaves the document's own sequence as it was.
 */
#include "mechanical/QORPartDocument.h"

#include <algorithm>

#include "annotations/QORIUnknownList.h"

QORPartDocument::QORPartDocument() : QORDocument("QORPart") {}

HRESULT QORPartDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // What is not answered here, QORIProviders for example, falls through to the base document.
  if (QORAnswerInterfaces<QORPartDocument, QORIKOVDocument>(this, iid, out) == S_OK) return S_OK;
  return QORDocument::QueryInterface(iid, out);
}

HRESULT QORPartDocument::GetSets(QORIUnknownList** sets, int /*option1*/, int /*option2*/, int /*option3*/,
                                 int /*option4*/) try {
  if (!sets) return E_FAIL;
  *sets = nullptr;
  if (m_sets.empty()) return S_OK;
  QORIUnknownList_var list;
  if (FAILED(QORCreateQORIUnknownList(list.Out())) || !list) return E_FAIL;
  // Each set goes in at the current count, which keeps the order of m_sets; *sets is assigned only
  // after the loop, so a failure midway leaves it null.
  for (const QORBaseUnknown_var& set : m_sets)
    if (FAILED(list->Add(set.get(), list->Count()))) return E_FAIL;
  *sets = list.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORPartDocument::AddSet(QORBaseUnknown* set) {
  if (!set) return E_FAIL;
  // The item can be dereferenced unchecked because null sets are turned away before they reach
  // m_sets.
  const auto held = [set](const QORBaseUnknown_var& item) { return item->IsEqual(set); };
  if (std::none_of(m_sets.begin(), m_sets.end(), held)) m_sets.emplace_back(set);
  return S_OK;
}
