/*
 * Implements documents whose kind is a class descriptor chosen at construction, together with an
 * environment that maps identifiers to names. A document keeps its providers in one flat list of
 * kind and object pairs, which adding, removing and listing all scan from the front. Its
 * identifier and environment go out through one shared helper that adds the caller's reference.
 */
#include "objectmodeler/QORDocument.h"

#include <string_view>

#include "framework/QORMetaClass.h"

namespace {
// The base descriptor is fetched once; null or "QORDocument" returns it, while a name such as
// "QORPart" gets a descriptor with that base as its parent.
QORMetaClass* DocumentKind(const char* kind) {
  static QORMetaClass* base =
      fct_RetrieveMetaObject("QORDocument", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(), "QORDocument",
                             "QORObjectModeler", sizeof(QORDocument));
  if (!kind || std::string_view(kind) == "QORDocument") return base;
  return fct_RetrieveMetaObject(kind, QORTypeOfClass::Component, base, kind, "QORObjectModeler", sizeof(QORDocument));
}

// On S_OK the caller owns one reference and must release it; with nothing held, the output is set
// to null and no reference is taken.
template <class T, class I>
HRESULT HandOut(const QORVar<T>& held, I** out) {
  if (!out) return E_INVALIDARG;
  *out = held.get();
  if (!*out) return E_FAIL;
  (*out)->AddRef();
  return S_OK;
}
}  // namespace

HRESULT QORDocEnvironment::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORDocEnvironment, QORIDocEnvironment>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORDocEnvironment::GetDocName(const QORDocId* id, QORUnicodeString& name) try {
  if (!id) return E_FAIL;
  // The lookup goes by the identifier's string, so distinct QORDocId objects with equal text find
  // the same name; on a miss, name is left untouched.
  auto it = m_names.find(id->GetId());
  if (it == m_names.end()) return E_FAIL;
  name = it->second;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

QORDocument::QORDocument(const char* kind) : m_kind(DocumentKind(kind)) {}

HRESULT QORDocument::GetDocId(QORDocId** id) const { return HandOut(m_id, id); }

HRESULT QORDocument::GetDocEnvironment(QORIDocEnvironment** environment) const {
  return HandOut(m_environment, environment);
}

HRESULT QORDocument::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORDocument, QORIProviders>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORDocument::AddProvider(const IID& kind, QORBaseUnknown* provider) try {
  if (!provider) return E_FAIL;
  // Both kind and object must match to count as a duplicate, so one provider can be registered
  // under two kinds and is then held twice.
  for (const auto& [registered, held] : m_providers)
    if (registered == kind && held->IsEqual(provider)) return S_OK;
  m_providers.emplace_back(kind, QORBaseUnknown_var(provider));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDocument::RemoveProvider(const IID& kind, QORBaseUnknown* provider) {
  if (!provider) return E_FAIL;
  for (auto it = m_providers.begin(); it != m_providers.end(); ++it) {
    if (it->first != kind || !it->second->IsEqual(provider)) continue;
    // Released after the entry is gone, so a provider that goes meanwhile sees a settled list.
    QORBaseUnknown_var held = std::move(it->second);
    // Erasing invalidates the iterator, so the method returns at once; at most one entry goes per
    // call.
    m_providers.erase(it);
    return S_OK;
  }
  return E_FAIL;
}

HRESULT QORDocument::ListProviders(const IID& kind, QORListValQORBaseUnknown_var& providers) try {
  // The caller's list is not cleared first, and a kind without providers still gives S_OK with
  // nothing appended.
  for (const auto& [registered, held] : m_providers)
    if (registered == kind) providers.Append(held);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
