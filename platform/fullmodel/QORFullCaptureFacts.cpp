/*
 * Keeps what a capture hides, shows and manages, and hands it out on request. Hidden and visible
 * parts leave in a newly created list per call, while visible components are appended to the list
 * the caller brings. The reads can be made to fail on request, and AnswerFacts decides whether the
 * component interface is offered.
 */
#include "fullmodel/QORFullCaptureFacts.h"

namespace {
HRESULT NewList(const std::vector<QORBaseUnknown_var>& items, QORIUnknownList** list) {
  if (!list) return E_FAIL;
  const HRESULT made = QORCreateQORIUnknownList(list);
  // The pointer decides here, not the code alone: a creation that reports success without
  // delivering a list still ends in E_FAIL.
  if (!*list) return FAILED(made) ? made : E_FAIL;
  for (const QORBaseUnknown_var& item : items) (*list)->Add(item, (*list)->Count());
  return S_OK;
}
}  // namespace

void QORFullCaptureFacts::AddVisibleComponent(QORBaseUnknown* component) {
  m_components.emplace_back(component);
  // Announces the interface on the first component, so that AnswersFact lets AnswerFacts offer it.
  AnswerFact(IID_QORIKOVCaptureCompExtLinks);
}

void QORFullCaptureFacts::DropFactLinks() noexcept {
  QORFullObjectFacts::DropFactLinks();
  m_hidden.clear();
  m_visible.clear();
  m_components.clear();
}

HRESULT QORFullCaptureFacts::FactManagePartInstAndBody(unsigned char* manage) {
  if (FactFails("GetManagePartInstAndBody") || !manage) return E_FAIL;
  *manage = m_manage;
  return S_OK;
}

HRESULT QORFullCaptureFacts::FactHiddenPartInstAndBody(QORIUnknownList** list) {
  if (FactFails("GetHiddenPartInstAndBody")) return E_FAIL;
  return NewList(m_hidden, list);
}

HRESULT QORFullCaptureFacts::FactVisiblePartInstAndBody(QORIUnknownList** list) {
  if (FactFails("GetVisiblePartInstAndBody")) return E_FAIL;
  return NewList(m_visible, list);
}

HRESULT QORFullCaptureFacts::GetVisibleComponents(QORListValQORBaseUnknown_var& components) try {
  QOR_FACT_FAILPOINT();
  // Entries already in the caller's list stay in front, and null components are passed on too.
  for (const QORBaseUnknown_var& component : m_components) components.Append(component);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullCaptureFacts::AnswerFacts(const IID& iid, void** out, bool named) {
  if (QORFullObjectFacts::AnswerFacts(iid, out, named) == S_OK) return S_OK;
  // With named set, the interface is offered even before a component was added.
  if (!out || !(named || AnswersFact(iid))) return E_NOINTERFACE;
  return QORAnswerInterfaces<QORFullCaptureFacts, QORIKOVCaptureCompExtLinks>(this, iid, out);
}
