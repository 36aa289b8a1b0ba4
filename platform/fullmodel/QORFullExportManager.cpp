/*
 * Holds a file path and a list of object and identifier pairs, filled by the setters and read
 * through the export interface. Both identifier queries go through Find, which compares objects
 * with IsEqual rather than by pointer.
 */
#include "fullmodel/QORFullExportManager.h"

HRESULT QORFullExportManager::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORFullExportManager, QORIPavexExportManager>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

void QORFullExportManager::SetObjectId(QORBaseUnknown* object, unsigned int id) {
  if (!object) return;
  // Setting an object again replaces its identifier, so the list keeps one entry per object. Null
  // was refused above, so held can be called without a check.
  for (auto& [held, value] : m_ids)
    if (held->IsEqual(object)) {
      value = id;
      return;
    }
  m_ids.emplace_back(QORBaseUnknown_var(object), id);
}

// The result points into m_ids and may dangle once SetObjectId adds an entry, so callers use it at
// once.
const unsigned int* QORFullExportManager::Find(QORBaseUnknown* object) const {
  if (!object) return nullptr;
  for (const auto& [held, value] : m_ids)
    if (held->IsEqual(object)) return &value;
  return nullptr;
}

HRESULT QORFullExportManager::GetFileName(QORUnicodeString& path) try {
  QOR_LIGHT_FAILPOINT();
  path = m_path;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORFullExportManager::GetObjectId(QORBaseUnknown* object, unsigned int* id) {
  QOR_LIGHT_FAILPOINT();
  if (!id) return E_INVALIDARG;
  const unsigned int* found = Find(object);
  if (!found) return E_FAIL;
  *id = *found;
  return S_OK;
}

int QORFullExportManager::IsKnownObject(QORBaseUnknown* object) {
  // This method has no error code to return, so a requested failure looks like an unknown object.
  if (Fails(__func__)) return 0;
  return Find(object) ? 1 : 0;
}
