/*
 * Stores named numbers in a list and reads them back through attribute keys. A key is made from
 * the name alone, so each read looks that name up again in the list.
 */
#include "fullmodel/QORFullSpecFeature.h"

HRESULT QORFullSpecFeature::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullSpecFeature, QORISpecAttrAccess>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

void QORFullSpecFeature::SetDoubleAttribute(const char* name, std::optional<double> value) {
  const QORUnicodeString key(name);
  // Setting a known name overwrites its entry, so names stay unique in m_doubles.
  for (auto& [held, stored] : m_doubles)
    if (held == key) {
      stored = value;
      return;
    }
  m_doubles.emplace_back(key, value);
}

// Null means an unknown name, while a pointer to an empty optional means an attribute without a
// value. It points into m_doubles, so a later SetDoubleAttribute can invalidate it.
const std::optional<double>* QORFullSpecFeature::Find(QORISpecAttrKey* key) const {
  if (!key) return nullptr;
  const QORUnicodeString wanted = key->GetName();
  for (const auto& [held, value] : m_doubles)
    if (held == wanted) return &value;
  return nullptr;
}

QORISpecAttrKey_var QORFullSpecFeature::GetAttrKey(const char* name) try {
  if (Fails(__func__) || !name) return nullptr;
  const QORUnicodeString wanted(name);
  for (const auto& [held, value] : m_doubles)
    if (held == wanted) return QORMake<QORSpecAttrKey>(held);
  return nullptr;
} catch (...) {
  QORNoteMemoryFailure();
  return nullptr;
}

int QORFullSpecFeature::TestAttributeValue(QORISpecAttrKey* key) {
  if (Fails(__func__)) return 0;
  const std::optional<double>* value = Find(key);
  return value && value->has_value() ? 1 : 0;
}

double QORFullSpecFeature::GetDouble(QORISpecAttrKey* key, int /*index*/) {
  if (Fails(__func__)) return 0.0;
  // An unknown name and a missing value both read as 0.0; TestAttributeValue tells them from a
  // stored 0.0.
  const std::optional<double>* value = Find(key);
  return value ? value->value_or(0.0) : 0.0;
}
