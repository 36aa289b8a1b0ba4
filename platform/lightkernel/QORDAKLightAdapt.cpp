/*
 * Holds the plain attributes of a light object and its link to the set it belongs to. The
 * accessors pass the failure switch before they touch any state. The link has two sides: changes
 * go through AttachTo, which keeps the set's watching and m_set in step, also on destruction. The
 * HandOut helpers turn held lists, references and collections into what callers receive, each with
 * its own ownership rule.
 */
#include "lightkernel/QORDAKLightAdapt.h"

#include "framework/QORMetaClass.h"
#include "lightkernel/QORDAKLightSet.h"
#include "lightkernel/QORLightText.h"

QORMetaClass* QORDAKLightAdapt::MetaObject() {
  static QORMetaClass* meta = nullptr;
  // Made on the first call and kept; if the retrieval gives null, the next call tries again.
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightAdapt", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QORDAKLightAdapt", "QORDAKLightKernel", sizeof(QORDAKLightAdapt));
  return meta;
}

QORMetaClass* QORDAKLightAdapt::GetMetaObject() const { return MetaObject(); }

QORDAKLightAdapt::QORDAKLightAdapt() = default;

// Detaching here keeps the set from watching an object that no longer exists.
QORDAKLightAdapt::~QORDAKLightAdapt() { AttachTo(nullptr); }

HRESULT QORDAKLightAdapt::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightAdapt, QORIDAKLightObject>(this, iid, out);
  // The base is asked only after E_NOINTERFACE; another result is returned as it stands.
  return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
}

// Moving from set A to set B runs B's Watch, then A's Unwatch, then stores B. Passing null only
// unwatches A and clears m_set.
void QORDAKLightAdapt::AttachTo(QORDAKLightSet* set) {
  // Without this test, attaching to the current set would Watch and then Unwatch the same object,
  // while m_set still pointed at the set.
  if (set == m_set) return;
  // The new set learns of the object first: when memory runs out there, the object stays where it
  // was, and never points at a set that does not know it.
  if (set) set->Watch(this);
  if (m_set) m_set->Unwatch(this);
  m_set = set;
}

HRESULT QORDAKLightAdapt::GetName(char16_t** name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_name, name);
}

HRESULT QORDAKLightAdapt::GetName(QORUnicodeString& name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_name, name);
}

HRESULT QORDAKLightAdapt::SetName(const char16_t* name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(name, m_name);
}

HRESULT QORDAKLightAdapt::SetName(const QORUnicodeString& name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(name, m_name);
}

HRESULT QORDAKLightAdapt::GetType(unsigned short* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_type;
  return S_OK;
}

HRESULT QORDAKLightAdapt::SetType(unsigned short type) {
  QOR_LIGHT_FAILPOINT();
  m_type = type;
  return S_OK;
}

HRESULT QORDAKLightAdapt::GetSubType(unsigned short* subType) {
  QOR_LIGHT_FAILPOINT();
  if (!subType) return E_INVALIDARG;
  *subType = m_subType;
  return S_OK;
}

HRESULT QORDAKLightAdapt::SetSubType(unsigned short subType) {
  QOR_LIGHT_FAILPOINT();
  m_subType = subType;
  return S_OK;
}

// The pointer is lent: m_rep still owns the representation, so the caller must not delete it, and
// a later SetRep ends its life. S_OK can come with a null pointer.
HRESULT QORDAKLightAdapt::GetRep(QORRep** rep) {
  QOR_LIGHT_FAILPOINT();
  if (!rep) return E_INVALIDARG;
  *rep = m_rep.get();
  return S_OK;
}

HRESULT QORDAKLightAdapt::SetRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) {
  QOR_LIGHT_FAILPOINT();
  // Ownership moves only at this assignment, so after a forced failure the caller still holds the
  // representation.
  m_rep = std::move(rep);
  return S_OK;
}

HRESULT QORDAKLightAdapt::GetIndex(int* index) {
  QOR_LIGHT_FAILPOINT();
  if (!index) return E_INVALIDARG;
  *index = m_index;
  return S_OK;
}

HRESULT QORDAKLightAdapt::SetIndex(int index) {
  QOR_LIGHT_FAILPOINT();
  // Stored without a range test: negative and duplicate indices are accepted.
  m_index = index;
  return S_OK;
}

HRESULT QORDAKLightAdapt::GetLightSet(QORIDAKLightSet** set) {
  QOR_LIGHT_FAILPOINT();
  if (!set) return E_INVALIDARG;
  *set = nullptr;
  // An object without a set fails with a null output; otherwise the temporary handle takes a
  // reference, which Detach leaves to the caller.
  if (!m_set) return E_FAIL;
  *set = QORVar<QORIDAKLightSet>(m_set).Detach();
  return S_OK;
}

HRESULT QORDAKLightAdapt::SetLightSet(QORIDAKLightSet* set) try {
  QOR_LIGHT_FAILPOINT();
  // A set for which FromObject gives nothing is refused before the current link changes. A null
  // set skips the lookup and detaches.
  QORDAKLightSet* owner = set ? QORDAKLightSet::FromObject(set) : nullptr;
  if (set && !owner) return E_INVALIDARG;
  AttachTo(owner);
  return S_OK;
} catch (...) {
  // AttachTo calls Watch before it changes anything else, so the old link still stands when memory
  // runs out there.
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightAdapt::GetStatus(unsigned short* status) {
  QOR_LIGHT_FAILPOINT();
  if (!status) return E_INVALIDARG;
  *status = m_status;
  return S_OK;
}

HRESULT QORDAKLightAdapt::SetStatus(unsigned short status) {
  QOR_LIGHT_FAILPOINT();
  m_status = status;
  return S_OK;
}

HRESULT QORDAKLightAdapt::GetUUId(char16_t** uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_uuid, uuid);
}

HRESULT QORDAKLightAdapt::GetUUId(QORUnicodeString& uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_uuid, uuid);
}

HRESULT QORDAKLightAdapt::SetUUId(const char16_t* uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(uuid, m_uuid);
}

HRESULT QORDAKLightAdapt::SetUUId(const QORUnicodeString& uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(uuid, m_uuid);
}

// An empty list gives S_OK with a null pointer, so callers must test the pointer as well as the
// result. A filled list is lent, not copied, and is valid only while its owner keeps it.
HRESULT QORDAKLightAdapt::HandOut(const QORLightRawList& list, const QORLightRawList** out) noexcept {
  if (!out) return E_INVALIDARG;
  *out = list.IsEmpty() ? nullptr : &list;
  return S_OK;
}

// Holding nothing is a failure here, unlike in the list overload. The copied handle takes a
// reference that Detach gives to the caller, while the held one keeps its own.
HRESULT QORDAKLightAdapt::HandOut(const QORBaseUnknown_var& held, QORBaseUnknown** out) noexcept {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!held) return E_FAIL;
  *out = QORBaseUnknown_var(held).Detach();
  return S_OK;
}

// The allocation can throw and is not caught here, so the calling method has to handle it.
HRESULT QORDAKLightAdapt::HandOutCopy(const QORRawCollint& values, QORRawCollint** out) {
  if (!out) return E_INVALIDARG;
  // The collection crosses the interface as a plain pointer: the caller deletes it.
  *out = std::make_unique<QORRawCollint>(values).release();
  return S_OK;
}

// Appends the paths in order and keeps what the collection already has. The vector still owns
// them: the caller must not delete them or use them after the vector drops them.
HRESULT QORDAKLightAdapt::HandOutPaths(const std::vector<std::unique_ptr<QORRawCollint>>& paths, QORRawCollPV& out) {
  for (const auto& path : paths) out.Append(static_cast<void*>(path.get()));
  return S_OK;
}
