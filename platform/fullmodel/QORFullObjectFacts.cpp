/*
 * Stores what an object can tell about itself and answers each interface only once its id is in
 * m_answered. Setters write a value and add the id; a derived class's QueryInterface then reaches
 * the interfaces through AnswerFacts. Getters first ask FactFails, which looks up the object's own
 * failure switch, so a test can make a single operation fail by its name.
 */
#include "fullmodel/QORFullObjectFacts.h"

#include <algorithm>

#include "lightkernel/QORLightFailureSwitch.h"

void QORFullObjectFacts::AnswerFact(const IID& iid) {
  // Keeps each id once in the list, however often its setter runs.
  if (!AnswersFact(iid)) m_answered.push_back(iid);
}

// Takes back only the answer; the stored value stays and is served again after AnswerFact or the
// next setter.
void QORFullObjectFacts::RefuseFact(const IID& iid) { std::erase(m_answered, iid); }

bool QORFullObjectFacts::AnswersFact(const IID& iid) const {
  return std::find(m_answered.begin(), m_answered.end(), iid) != m_answered.end();
}

void QORFullObjectFacts::SetAlias(const QORUnicodeString& alias) {
  m_alias = alias;
  AnswerFact(IID_QORIAlias);
}

// No value and an empty list differ for the reader: GetIdentificators gives a null pointer for the
// first and an empty list for the second, both with S_OK.
void QORFullObjectFacts::SetNodeNames(std::optional<QORListValQORUnicodeString> names) {
  m_names = std::move(names);
  AnswerFact(IID_QORINavigateObject);
}

void QORFullObjectFacts::SetUuid(const QORUuid& uuid) {
  m_uuid = uuid;
  AnswerFact(IID_QORIUuid);
}

// Four setters share QORISpecObject, so one of them opens all its getters. After SetFatherSpec
// alone, GetFeatContainer gives null and GetStatusFlag gives true.
void QORFullObjectFacts::SetFeatContainer(QORBaseUnknown* container) {
  m_container = container;
  AnswerFact(IID_QORISpecObject);
}

void QORFullObjectFacts::SetObjectBehind(QORBaseUnknown* object) {
  m_behind = object;
  AnswerFact(IID_QORISpecObject);
}

void QORFullObjectFacts::SetFatherSpec(QORBaseUnknown* father) {
  m_father = father;
  AnswerFact(IID_QORISpecObject);
}

void QORFullObjectFacts::SetImplementationNumber(int number) {
  m_number = number;
  AnswerFact(IID_QORImplementationQuorvan);
}

void QORFullObjectFacts::SetFeatureVersion(int level, int version) {
  m_level = level;
  m_version = version;
  AnswerFact(IID_QORIFeatureVersion);
}

void QORFullObjectFacts::SetStatusFlag(bool active) {
  m_status = active;
  AnswerFact(IID_QORISpecObject);
}

void QORFullObjectFacts::AddHyperlink(const HyperlinkCompExtLinks& hyperlink) {
  m_hyperlinks.push_back(hyperlink);
  AnswerFact(IID_QORIKOVHyperlinksCompExtLinks);
}

void QORFullObjectFacts::SetHiddenText(const QORUnicodeString& text) {
  m_hiddenText = text;
  AnswerFact(IID_QORIKOVHyperlinksManager);
}

// Values and answered ids stay; only the three references that could form a cycle are let go.
void QORFullObjectFacts::DropFactLinks() noexcept {
  m_container = nullptr;
  m_behind = nullptr;
  m_father = nullptr;
}

QORUnicodeString QORFullObjectFacts::GetAlias() try {
  return FactFails(__func__) ? QORUnicodeString() : m_alias;
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

HRESULT QORFullObjectFacts::GetIdentificators(std::unique_ptr<QORListValQORUnicodeString>& names) try {
  // Cleared before the failure check, so a caller's old list never survives a failed call.
  names.reset();
  QOR_FACT_FAILPOINT();
  if (m_names) names = std::make_unique<QORListValQORUnicodeString>(*m_names);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullObjectFacts::GetUuid(QORUuid& uuid) {
  QOR_FACT_FAILPOINT();
  uuid = m_uuid;
  return S_OK;
}

QORBaseUnknown_var QORFullObjectFacts::GetFeatContainer() { return FactFails(__func__) ? nullptr : m_container; }

QORBaseUnknown_var QORFullObjectFacts::GetObjectBehind() { return FactFails(__func__) ? nullptr : m_behind; }

QORBaseUnknown_var QORFullObjectFacts::GetFatherSpec() { return FactFails(__func__) ? nullptr : m_father; }

int QORFullObjectFacts::GetImplementationNumber() { return FactFails(__func__) ? 0 : m_number; }

HRESULT QORFullObjectFacts::GetFeatureVersion(int* level, int* version) {
  QOR_FACT_FAILPOINT();
  // Both pointers are checked before either is written, so a bad call leaves no half answer.
  if (!level || !version) return E_INVALIDARG;
  *level = m_level;
  *version = m_version;
  return S_OK;
}

bool QORFullObjectFacts::GetStatusFlag(void* /*context*/) { return FactFails(__func__) ? false : m_status; }

// Appends copies behind whatever the caller's list already holds; the stored hyperlinks remain the
// object's own.
HRESULT QORFullObjectFacts::GetHyperlinks(QOROmxList<HyperlinkCompExtLinks>& hyperlinks) try {
  QOR_FACT_FAILPOINT();
  for (const HyperlinkCompExtLinks& hyperlink : m_hyperlinks)
    hyperlinks.Append(std::make_unique<HyperlinkCompExtLinks>(hyperlink));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullObjectFacts::GetHiddenText(QORUnicodeString& text) try {
  QOR_FACT_FAILPOINT();
  text = m_hiddenText;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// A null out-pointer gives E_NOINTERFACE here, as does an id not answered. With `named` the list
// is skipped, because the caller has already decided.
HRESULT QORFullObjectFacts::AnswerFacts(const IID& iid, void** out, bool named) {
  if (!out || !(named || AnswersFact(iid))) return E_NOINTERFACE;
  return QORAnswerInterfaces<QORFullObjectFacts, QORIAlias, QORINavigateObject, QORIUuid, QORISpecObject,
                             QORImplementationQuorvan, QORIFeatureVersion, QORIKOVHyperlinksCompExtLinks,
                             QORIKOVHyperlinksManager>(this, iid, out);
}

bool QORFullObjectFacts::FactFails(const char* operation) {
  // The flag is kept apart from the pointer so that an object without a switch is also remembered,
  // and the search is not repeated for a null result.
  if (!m_failuresFound) {
    m_failures = QORLightFailureSwitch::Of(static_cast<QORIAlias*>(this));
    m_failuresFound = true;
  }
  // Getters pass __func__, the bare method name, so the name to fail is for example "GetUuid",
  // without the class.
  return m_failures && m_failures->IsFailing(operation);
}
