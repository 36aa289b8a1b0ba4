#include "QORDocument.h"

#include <string_view>

#include "QORMetaClass.h"

namespace {
QORMetaClass* DocumentKind(const char* kind) {
  static QORMetaClass* base =
      fct_RetrieveMetaObject("QORDocument", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(), "QORDocument",
                             "QORObjectModeler", sizeof(QORDocument));
  if (!kind || std::string_view(kind) == "QORDocument") return base;
  return fct_RetrieveMetaObject(kind, QORTypeOfClass::Component, base, kind, "QORObjectModeler", sizeof(QORDocument));
}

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

HRESULT QORDocEnvironment::GetDocName(const QORDocId* id, QORUnicodeString& name) {
  if (!id) return E_FAIL;
  auto it = m_names.find(id->GetId());
  if (it == m_names.end()) return E_FAIL;
  name = it->second;
  return S_OK;
}

QORDocument::QORDocument(const char* kind) : m_kind(DocumentKind(kind)) {}

HRESULT QORDocument::GetDocId(QORDocId** id) const { return HandOut(m_id, id); }

HRESULT QORDocument::GetDocEnvironment(QORIDocEnvironment** environment) const {
  return HandOut(m_environment, environment);
}
