/*
 * Implements the counted root shared by objects, extensions and adapters: interface queries,
 * references, identity and the extensions kept beside an object. A query is answered here for the
 * root's own identities and otherwise passed to the dictionary with the object. The count starts
 * at one, and the Release that brings it to zero clears the extensions before deleting the object.
 * Type and identity questions go through the virtual GetMetaObject and GetImpl, so an override of
 * those redirects the answers.
 */
#include "framework/QORBaseUnknown.h"

#include <atomic>
#include <cstdlib>

#include "framework/QORAssert.h"
#include "framework/QORExtensionTable.h"
#include "framework/QORFillDictionary.h"

QORMetaClass* QORBaseUnknown::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORBaseUnknown", QORTypeOfClass::Component, nullptr, "QORBaseUnknown", "QORPlatform",
                                  sizeof(QORBaseUnknown));
  return meta;
}

namespace {
// Written into the count of a destroyed object, so that a late Release is recognised.
constexpr ULONG kDestroyedCount = 0xDEAD0000u;

#ifdef QOR_COUNT_OBJECTS
// A function-local static is built on first use, so objects made during static initialisation
// elsewhere are counted too.
std::atomic<long>& LiveObjects() noexcept {
  static std::atomic<long> live{0};
  return live;
}
void CountObject(long change) noexcept { LiveObjects().fetch_add(change, std::memory_order_relaxed); }
#else
void CountObject(long /*change*/) noexcept {}
#endif
}  // namespace

#ifdef QOR_COUNT_OBJECTS
long QORLiveObjectCount() noexcept { return LiveObjects().load(std::memory_order_relaxed); }
#endif

QORBaseUnknown::QORBaseUnknown() noexcept { CountObject(1); }

QORBaseUnknown::QORBaseUnknown(const QORBaseUnknown&) noexcept { CountObject(1); }

QORBaseUnknown::~QORBaseUnknown() {
  // After a final Release the table is already empty; this call serves an object destroyed another
  // way, such as when a derived constructor throws.
  DestroyExtensions();
  m_refs = kDestroyedCount;
  CountObject(-1);
}

HRESULT QORBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (iid == IID_IUnknown || iid == IID_QORBaseUnknown) return QORAnswerInterface<QORBaseUnknown>(this, out);
  return QORDictionary::Query(this, iid, out);
}

ULONG QORBaseUnknown::AddRef() { return ++m_refs; }

ULONG QORBaseUnknown::Release() {
  // Zero is tested before the decrement because the unsigned count would wrap to a huge value.
  if (m_refs == 0 || m_refs >= kDestroyedCount) {
    // A release with no reference left would free the object a second time: stop here.
    QORAssertionReport(QOR_ASSERT_BOOL, "Release of a released object", __FILE__, __LINE__);
    std::abort();
  }
  if (--m_refs != 0) return m_refs;
  // The extensions go first, while the object they extend is still whole; they may still take and
  // drop references to it meanwhile without freeing it twice.
  m_refs = 1;
  // An extension destructor that takes and drops a reference moves the count 1, 2, 1, so it does
  // not re-enter this branch.
  DestroyExtensions();
  delete this;
  return 0;
}

QORBaseUnknown* QORBaseUnknown::GetImpl() { return this; }

const char* QORBaseUnknown::IsA() const {
  const QORMetaClass* meta = GetMetaObject();
  return meta ? meta->IsA() : "QORBaseUnknown";
}

int QORBaseUnknown::IsAKindOf(const char* name) const {
  const QORMetaClass* meta = GetMetaObject();
  return meta ? meta->IsAKindOf(name) : 0;
}

QORMetaClass* QORBaseUnknown::GetMetaObject() const { return MetaObject(); }

int QORBaseUnknown::IsEqual(QORBaseUnknown* other) {
  if (!other) return 0;
  return GetImpl() == other->GetImpl() ? 1 : 0;
}

QORExtension* QORBaseUnknown::FindExtension(const QORMetaClass* extension) const noexcept {
  return m_extensions ? m_extensions->Find(extension) : nullptr;
}

QORExtension* QORBaseUnknown::AttachExtension(std::unique_ptr<QORExtension> extension) noexcept {
  if (!extension) return nullptr;
  try {
    if (!m_extensions) m_extensions = std::make_unique<QORExtensionTable>();
    // Add takes the pointer by value, so if its vector cannot grow the extension is destroyed with
    // that parameter.
    return m_extensions->Add(std::move(extension));
  } catch (...) {
    QORNoteMemoryFailure();
    return nullptr;
  }
}

void QORBaseUnknown::DestroyExtensions() noexcept {
  // Clear empties the table but leaves it allocated, so FindExtension still works from an
  // extension's destructor.
  if (m_extensions) m_extensions->Clear();
}
