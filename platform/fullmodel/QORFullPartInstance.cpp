/*
 * Models one level of a product tree as a chain of father references fixed at construction. Each
 * instance keeps its fathers alive, and walking GetFather up to null yields the path from the root
 * that other elements build on.
 */
#include "fullmodel/QORFullPartInstance.h"

#include <memory>
#include <vector>

QORFullPartInstance::QORFullPartInstance(int id, QORFullPartInstance* father) : m_id(id), m_father(father) {
  // Answered from the start, since GetObjectBehind has an answer even when nothing was set.
  AnswerFact(IID_QORISpecObject);
}

HRESULT QORFullPartInstance::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullPartInstance, QORIProduct, QORIBuildPath>(this, iid, out) == S_OK) return S_OK;
  if (AnswerFacts(iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORFullPartInstance::GetReferenceProduct(QORIProduct** reference) {
  QOR_LIGHT_FAILPOINT();
  if (!reference) return E_FAIL;
  *reference = static_cast<QORIProduct*>(this);
  // The caller receives a reference of its own and must release it.
  AddRef();
  return S_OK;
}

HRESULT QORFullPartInstance::IsRootProduct() {
  QOR_LIGHT_FAILPOINT();
  return m_father ? E_FAIL : S_OK;
}

HRESULT QORFullPartInstance::GetFatherProduct(QORIProduct** father) {
  QOR_LIGHT_FAILPOINT();
  if (!father) return E_FAIL;
  *father = nullptr;
  if (!m_father) return E_FAIL;
  *father = static_cast<QORIProduct*>(m_father.get());
  (*father)->AddRef();
  return S_OK;
}

HRESULT QORFullPartInstance::ExtractPathElement(QORBaseUnknown* /*context*/, QORPathElement** path) try {
  if (!path) return E_FAIL;
  *path = nullptr;
  QOR_LIGHT_FAILPOINT();
  std::vector<QORFullPartInstance*> chain;
  for (QORFullPartInstance* level = this; level; level = level->GetFather()) chain.push_back(level);
  auto element = QORMake<QORPathElement>();
  // The chain was gathered from this instance upwards, so it is read backwards. For root 1, part 2
  // and body 3, asked on 3, it holds 3, 2, 1 and the path becomes 1, 2, 3.
  for (auto level = chain.rbegin(); level != chain.rend(); ++level)
    element->AddChildElement(static_cast<QORIProduct*>(*level));
  *path = element.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

QORBaseUnknown_var QORFullPartInstance::GetObjectBehind() {
  // Checked here as well as in the base: the base's null for a failure would otherwise look like
  // "nothing set" and be replaced by the instance itself.
  if (FactFails(__func__)) return nullptr;
  QORBaseUnknown_var behind = QORFullObjectFacts::GetObjectBehind();
  return behind ? behind : QORBaseUnknown_var(static_cast<QORIProduct*>(this));
}
