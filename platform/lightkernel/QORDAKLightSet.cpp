/*
 * Keeps the lists of a light model, one per object kind, and gives objects 1-based positions in
 * them. Adopt files an object and attaches it to the set; ItemAt and the getters read the lists;
 * Reset and the destructor empty them through DetachAll. The lists hold references, while
 * m_watchers holds plain pointers that keep nothing alive. m_listSet tells whether a list has been
 * started, so one that has not reads as null and not as empty.
 */
#include "lightkernel/QORDAKLightSet.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/QORMetaClass.h"
#include "lightkernel/QORDAKLightAdapt.h"
#include "lightkernel/QORLightText.h"

namespace {

// Position of a kind's list in the set's array; -1 for objects of no list.
int ListSlot(QORLightListKind kind) noexcept {
  // Kind value 1 gives slot 0, and value 0 gives -1. The upper check keeps a value past the last
  // kind from indexing outside the array.
  const int slot = static_cast<int>(kind) - 1;
  return slot >= 0 && slot < QORLightListKindCount ? slot : -1;
}

// The kinds that QORIDAKLightSetLookup resolves.
QORLightListKind LookupKind(int kind) noexcept {
  switch (kind) {
    case QORIDAKLightSetLookup::KindAnnotation:
      return QORLightListKind::DAK;
    case QORIDAKLightSetLookup::KindView:
      return QORLightListKind::View;
    case QORIDAKLightSetLookup::KindTTRS:
      return QORLightListKind::TTRS;
    default:
      return QORLightListKind::None;
  }
}

// Clears *out before looking at held, so a failed call leaves no stale pointer; an empty link
// gives E_FAIL. On success the temporary takes a reference and Detach gives it up unreleased, so
// the caller must release it.
HRESULT HandOutObject(const QORBaseUnknown_var& held, QORBaseUnknown** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!held) return E_FAIL;
  *out = QORBaseUnknown_var(held).Detach();
  return S_OK;
}

}  // namespace

QORMetaClass* QORDAKLightSet::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORDAKLightSet", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "QORDAKLightSet", "QORDAKLightKernel", sizeof(QORDAKLightSet));
  return meta;
}

QORMetaClass* QORDAKLightSet::GetMetaObject() const { return MetaObject(); }

QORDAKLightSet::QORDAKLightSet() = default;

// DetachAll runs while the lists still exist, so objects that outlive the set are cut from it
// first.
QORDAKLightSet::~QORDAKLightSet() { DetachAll(); }

// Null and an object of another class both give null. No reference is taken for the caller.
QORDAKLightSet* QORDAKLightSet::FromObject(QORBaseUnknown* object) noexcept {
  if (!object) return nullptr;
  return dynamic_cast<QORDAKLightSet*>(object->GetImpl());
}

HRESULT QORDAKLightSet::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  const HRESULT hr = QORAnswerInterfaces<QORDAKLightSet, QORIDAKLightSet, QORIDAKLightSetLookup, QORIDAKLightObject,
                                         QORIDAKLightSetLinks>(this, iid, out);
  return hr == E_NOINTERFACE ? QORBaseUnknown::QueryInterface(iid, out) : hr;
}

// Returns the object's position in its list, counted from 1, or 0 when nothing was filed, which is
// the case for null or a kind without a list. The third annotation adopted gets 3, and ItemAt(DAK,
// 3) reads it back from index 2. An exception from the append reaches the caller.
int QORDAKLightSet::Adopt(QORDAKLightAdapt* object) {
  if (!object) return 0;
  const int slot = ListSlot(object->ListKind());
  if (slot < 0) return 0;
  QORLightRawList& list = m_lists[static_cast<std::size_t>(slot)];
  // Listed and attached whole, or, when memory runs out, neither.
  QORDAKLightSet* previous = object->m_set;
  object->AttachTo(this);
  try {
    list.Append(object);
  } catch (...) {
    object->AttachTo(previous);
    throw;
  }
  // Set only after the append, so a failed Adopt does not make an unstarted list visible.
  m_listSet[static_cast<std::size_t>(slot)] = true;
  return list.Count();
}

// Position 1 reads index 0; 0 and negative positions give null. The pointer carries no new
// reference, so a caller that keeps it must take one.
QORBaseUnknown* QORDAKLightSet::ItemAt(QORLightListKind kind, int position) const noexcept {
  const int slot = ListSlot(kind);
  if (slot < 0 || position < 1) return nullptr;
  return m_lists[static_cast<std::size_t>(slot)].Item(position - 1);
}

// An object watches only the set it is attached to, and AttachTo keeps the two in step (it unwatches
// the old set before it watches the new one), so an object is never listed twice: no search here,
// which made building a set of n objects cost n * n.
void QORDAKLightSet::Watch(QORDAKLightAdapt* object) {
  if (object) m_watchers.push_back(object);
}

// The object that goes is most often one of the last attached: searched from the end.
void QORDAKLightSet::Unwatch(QORDAKLightAdapt* object) noexcept {
  const auto found = std::find(m_watchers.rbegin(), m_watchers.rend(), object);
  // A reverse iterator's base is one element further on, hence the step. With watchers a, b, c and
  // b leaving, found points at b and its base at c; std::next(found) points at a and its base at
  // b, which is erased. An object that is not there changes nothing.
  if (found != m_watchers.rend()) m_watchers.erase(std::next(found).base());
}

void QORDAKLightSet::DetachAll() noexcept {
  // Every object concerned is held while links are dropped (dropping one object's links may release
  // the last other reference to another): the watchers by a reference taken here, the listed
  // objects by their lists, which are emptied last. Nothing here allocates, so that a set ends
  // whole even when memory has run out.
  const std::vector<QORDAKLightAdapt*> watchers = std::move(m_watchers);
  // Puts the moved-from vector in a known empty state, so an Unwatch that arrives during the steps
  // below finds nothing and does not disturb the local copy being walked.
  m_watchers.clear();
  const auto listed = [](const QORBaseUnknown_var& item) {
    return item ? dynamic_cast<QORDAKLightAdapt*>(item->GetImpl()) : nullptr;
  };
  for (QORDAKLightAdapt* object : watchers) object->AddRef();
  // Back pointers are cut before links are dropped, so an object does not lead back to a set that
  // is being emptied. The lists are walked as well as the watchers, because an object attached
  // elsewhere since Adopt is still listed here; the test lets it keep its other set.
  for (QORDAKLightAdapt* object : watchers)
    if (object->m_set == this) object->m_set = nullptr;
  for (const QORLightRawList& list : m_lists)
    for (const QORBaseUnknown_var& item : list)
      if (QORDAKLightAdapt* object = listed(item); object && object->m_set == this) object->m_set = nullptr;
  // An object both watched and listed gets DetachLinks here and again in the loop below, so an
  // override must accept a repeated call.
  for (QORDAKLightAdapt* object : watchers) object->DetachLinks();
  for (const QORLightRawList& list : m_lists)
    for (const QORBaseUnknown_var& item : list)
      if (QORDAKLightAdapt* object = listed(item)) object->DetachLinks();
  for (QORLightRawList& list : m_lists) list.Clear();
  // The list getters give null again until the next Adopt or InitList.
  m_listSet.fill(false);
  for (QORDAKLightAdapt* object : watchers) object->Release();
}

// The kind must have a list, since its slot is used as an index directly. An unstarted list gives
// null with S_OK, so callers must test the pointer as well as the result. The list is lent, not
// copied, and later Adopt calls show through it.
HRESULT QORDAKLightSet::HandOutList(QORLightListKind kind, const QORLightRawList** list) const noexcept {
  if (!list) return E_INVALIDARG;
  const auto slot = static_cast<std::size_t>(ListSlot(kind));
  *list = m_listSet[slot] ? &m_lists[slot] : nullptr;
  return S_OK;
}

// Makes a list visible while it is still empty, so its getter gives an empty list instead of null.
// Entries already there stay, and a repeated call changes nothing.
HRESULT QORDAKLightSet::InitList(QORLightListKind kind) {
  QOR_LIGHT_FAILPOINT();
  const int slot = ListSlot(kind);
  if (slot < 0) return E_INVALIDARG;
  m_listSet[static_cast<std::size_t>(slot)] = true;
  return S_OK;
}

HRESULT QORDAKLightSet::GetDAKList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::DAK, list);
}

HRESULT QORDAKLightSet::GetViewList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::View, list);
}

HRESULT QORDAKLightSet::GetTTRSList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::TTRS, list);
}

HRESULT QORDAKLightSet::GetRefFrameList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::RefFrame, list);
}

HRESULT QORDAKLightSet::GetCGList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::CG, list);
}

HRESULT QORDAKLightSet::GetCaptureList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::Capture, list);
}

HRESULT QORDAKLightSet::GetFakeList(const QORLightRawList** list) {
  QOR_LIGHT_FAILPOINT();
  return HandOutList(QORLightListKind::Fake, list);
}

HRESULT QORDAKLightSet::GetStdName(char16_t** name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_stdName, name);
}

HRESULT QORDAKLightSet::GetStdName(QORUnicodeString& name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_stdName, name);
}

HRESULT QORDAKLightSet::SetStdName(const char16_t* name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(name, m_stdName);
}

HRESULT QORDAKLightSet::SetStdName(const QORUnicodeString& name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(name, m_stdName);
}

// Writes the same field as SetDocumentLink, so the last call of either wins. Null clears the link,
// after which GetDocument returns E_FAIL.
HRESULT QORDAKLightSet::SetDocument(QORBaseUnknown* document) {
  QOR_LIGHT_FAILPOINT();
  m_document = document;
  return S_OK;
}

HRESULT QORDAKLightSet::GetDocument(QORBaseUnknown** document) {
  QOR_LIGHT_FAILPOINT();
  return HandOutObject(m_document, document);
}

// Shares its field with SetProductLink in the same way.
HRESULT QORDAKLightSet::SetProduct(QORBaseUnknown* product) {
  QOR_LIGHT_FAILPOINT();
  m_product = product;
  return S_OK;
}

HRESULT QORDAKLightSet::GetProduct(QORBaseUnknown** product) {
  QOR_LIGHT_FAILPOINT();
  return HandOutObject(m_product, product);
}

HRESULT QORDAKLightSet::GetSpecificationType(int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_specificationType;
  return S_OK;
}

HRESULT QORDAKLightSet::SetSpecificationType(int type) {
  QOR_LIGHT_FAILPOINT();
  m_specificationType = type;
  return S_OK;
}

// Adds to what the caller's list already holds, so a reused list must be cleared first if only
// these standards are wanted.
HRESULT QORDAKLightSet::GetReferenceStandards(QORListValQORBaseUnknown_var& standards) try {
  QOR_LIGHT_FAILPOINT();
  standards.Append(m_referenceStandards);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Replaces the whole stored list and does not add to it.
HRESULT QORDAKLightSet::SetReferenceStandards(const QORListValQORBaseUnknown_var& standards) try {
  QOR_LIGHT_FAILPOINT();
  m_referenceStandards = standards;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightSet::GetContextType(unsigned int* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_contextType;
  return S_OK;
}

HRESULT QORDAKLightSet::SetContextType(unsigned int type) {
  QOR_LIGHT_FAILPOINT();
  m_contextType = type;
  return S_OK;
}

// Empties the lists and detaches the objects. Name, type, standards and representation stay, as do
// product and document, which ResetLinks clears.
HRESULT QORDAKLightSet::Reset() {
  QOR_LIGHT_FAILPOINT();
  DetachAll();
  return S_OK;
}

// Here kind takes the numbers of QORIDAKLightSetLookup, not those of QORLightListKind, so only
// annotations, views and TTRS objects can be found. The index counts from 1. E_FAIL with a null
// object covers both an unknown kind and a position with nothing in it. On success the caller gets
// a reference to release.
HRESULT QORDAKLightSet::GetLightObject(int index, int kind, QORBaseUnknown** object) {
  QOR_LIGHT_FAILPOINT();
  if (!object) return E_INVALIDARG;
  *object = nullptr;
  QORBaseUnknown* found = ItemAt(LookupKind(kind), index);
  if (!found) return E_FAIL;
  *object = QORBaseUnknown_var(found).Detach();
  return S_OK;
}

HRESULT QORDAKLightSet::GetName(char16_t** name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_name, name);
}

HRESULT QORDAKLightSet::GetName(QORUnicodeString& name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_name, name);
}

HRESULT QORDAKLightSet::SetName(const char16_t* name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(name, m_name);
}

HRESULT QORDAKLightSet::SetName(const QORUnicodeString& name) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(name, m_name);
}

HRESULT QORDAKLightSet::GetType(unsigned short* type) {
  QOR_LIGHT_FAILPOINT();
  if (!type) return E_INVALIDARG;
  *type = m_type;
  return S_OK;
}

HRESULT QORDAKLightSet::SetType(unsigned short type) {
  QOR_LIGHT_FAILPOINT();
  m_type = type;
  return S_OK;
}

HRESULT QORDAKLightSet::GetSubType(unsigned short* subType) {
  QOR_LIGHT_FAILPOINT();
  if (!subType) return E_INVALIDARG;
  *subType = m_subType;
  return S_OK;
}

HRESULT QORDAKLightSet::SetSubType(unsigned short subType) {
  QOR_LIGHT_FAILPOINT();
  m_subType = subType;
  return S_OK;
}

// Lends the representation, null when none is set; the pointer is good until SetRep replaces it.
HRESULT QORDAKLightSet::GetRep(QORRep** rep) {
  QOR_LIGHT_FAILPOINT();
  if (!rep) return E_INVALIDARG;
  *rep = m_rep.get();
  return S_OK;
}

HRESULT QORDAKLightSet::SetRep(std::unique_ptr<QORRep, QORRepDestroyer>&& rep) {
  QOR_LIGHT_FAILPOINT();
  m_rep = std::move(rep);
  return S_OK;
}

HRESULT QORDAKLightSet::GetIndex(int* index) {
  QOR_LIGHT_FAILPOINT();
  if (!index) return E_INVALIDARG;
  *index = m_index;
  return S_OK;
}

HRESULT QORDAKLightSet::SetIndex(int index) {
  QOR_LIGHT_FAILPOINT();
  m_index = index;
  return S_OK;
}

// Gives the set itself, with a new reference that the caller must release.
HRESULT QORDAKLightSet::GetLightSet(QORIDAKLightSet** set) {
  QOR_LIGHT_FAILPOINT();
  if (!set) return E_INVALIDARG;
  *set = QORVar<QORIDAKLightSet>(this).Detach();
  return S_OK;
}

HRESULT QORDAKLightSet::GetStatus(unsigned short* status) {
  QOR_LIGHT_FAILPOINT();
  if (!status) return E_INVALIDARG;
  *status = m_status;
  return S_OK;
}

HRESULT QORDAKLightSet::SetStatus(unsigned short status) {
  QOR_LIGHT_FAILPOINT();
  m_status = status;
  return S_OK;
}

HRESULT QORDAKLightSet::GetUUId(char16_t** uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_uuid, uuid);
}

HRESULT QORDAKLightSet::GetUUId(QORUnicodeString& uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyOut(m_uuid, uuid);
}

HRESULT QORDAKLightSet::SetUUId(const char16_t* uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(uuid, m_uuid);
}

HRESULT QORDAKLightSet::SetUUId(const QORUnicodeString& uuid) {
  QOR_LIGHT_FAILPOINT();
  return QORLightText::CopyIn(uuid, m_uuid);
}

HRESULT QORDAKLightSet::SetProductLink(QORBaseUnknown* product) {
  QOR_LIGHT_FAILPOINT();
  m_product = product;
  return S_OK;
}

HRESULT QORDAKLightSet::SetDocumentLink(QORBaseUnknown* document) {
  QOR_LIGHT_FAILPOINT();
  m_document = document;
  return S_OK;
}

// Clears product and document, whichever setter filled them, and leaves the lists and their
// objects alone.
HRESULT QORDAKLightSet::ResetLinks() {
  QOR_LIGHT_FAILPOINT();
  m_product = nullptr;
  m_document = nullptr;
  return S_OK;
}
