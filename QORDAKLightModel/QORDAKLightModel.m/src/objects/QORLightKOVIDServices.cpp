/*
 * Gives light objects their UUId text as identifier and finds an object of a document back from
 * that text. GetID and FindObjectFromID both read the text through ReadUUId, so the same form is
 * handed out and compared. The search covers the members that GetDAKs lists for the document's
 * sets; for a light set these are its reference frames and annotations.
 */
#include "QORLightKOVIDServices.h"

#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIKOVDocument.h"
#include "annotations/QORIUnknownList.h"
#include "framework/QORMallocPtr.h"
#include "framework/QORMetaClass.h"
#include "lightkernel/QORIDAKLightObject.h"

QOR_COMPONENT_LTIE(QORIKOVIDServices, QORLightKOVIDServices)
QOR_COMPONENT_LTIE(QORIDAKIDServices, QORLightKOVIDServices)

namespace {

// The arguments of the document's set listing, as the product expects them.
constexpr int kListAnnotationSets = 1;

// The UUId text of a light object; false when it has none to give.
bool ReadUUId(QORIDAKLightObject* light, QORUnicodeString& uuid) {
  char16_t* raw = nullptr;
  if (FAILED(light->GetUUId(&raw)) || !raw) return false;
  // Takes ownership of the returned text, so it is freed on leaving even if building the string
  // throws.
  const QORMallocPtr<char16_t> text(raw);
  uuid = QORUnicodeString(text.get());
  return true;
}

}  // namespace

QORMetaClass* QORLightKOVIDServices::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta)
    meta = fct_RetrieveMetaObject("QORLightKOVIDServices", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                                  "Null", QOR_CURRENT_MODULE, sizeof(QORLightKOVIDServices));
  return meta;
}

QORMetaClass* QORLightKOVIDServices::GetMetaObject() const { return MetaObject(); }

HRESULT QORLightKOVIDServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORLightKOVIDServices, QORIKOVIDServices, QORIDAKIDServices>(this, iid, out) == S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORLightKOVIDServices::GetID(QORBaseUnknown* object, QORUnicodeString& identifier) try {
  if (!object) return E_FAIL;
  auto light = QORQuery<QORIDAKLightObject>(object);
  if (!light) return E_FAIL;
  QORUnicodeString uuid;
  // The caller's identifier is assigned only after a successful read, so a failure leaves it
  // unchanged.
  if (!ReadUUId(light.get(), uuid)) return E_FAIL;
  identifier = uuid;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORLightKOVIDServices::FindObjectFromID(QORUnicodeString& identifier, QORBaseUnknown* document,
                                                void** object) try {
  // Cleared before the checks, so an early E_FAIL leaves no stale pointer with the caller.
  if (object) *object = nullptr;
  if (identifier.IsEmpty() || !document || !object) return E_FAIL;
  auto kovDocument = QORQuery<QORIKOVDocument>(document);
  if (!kovDocument) return E_FAIL;
  QORIUnknownList_var sets;
  if (FAILED(kovDocument->GetSets(sets.Out(), kListAnnotationSets, 0, 0, 0)) || !sets) return E_FAIL;

  HRESULT result = E_FAIL;
  // These lists count from 0. A set or member that cannot be read is passed over and the search
  // goes on.
  for (int s = 0; s < sets->Count(); ++s) {
    QORBaseUnknown_var item;
    if (FAILED(sets->Item(s, item.Out()))) continue;
    auto set = QORQuery<QORIDAKSet>(item.get());
    QORIDAKList_var members;
    if (!set || FAILED(set->GetDAKs(members.Out())) || !members) continue;
    for (int m = 0; m < members->Count(); ++m) {
      QORIDAKComponent_var member;
      if (FAILED(members->Item(m, member.Out()))) continue;
      auto light = QORQuery<QORIDAKLightObject>(member.get());
      QORUnicodeString uuid;
      if (!light || !ReadUUId(light.get(), uuid) || uuid != identifier) continue;
      // A match of a later set replaces the one found before.
      if (*object) {
        // Adopt takes over the reference held in *object and releases it at the end of the block;
        // without this the earlier match would leak.
        const QORBaseUnknown_var earlier = QORBaseUnknown_var::Adopt(static_cast<QORBaseUnknown*>(*object));
        *object = nullptr;
      }
      result = member->QueryInterface(IID_IUnknown, object);
      // Leaves the member loop alone: the first match within a set counts, but later sets are
      // still searched. If sets 0 and 2 both match, the object of set 2 is returned.
      break;
    }
  }
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORLightKOVIDServices::Operation1() { return E_FAIL; }

HRESULT QORLightKOVIDServices::Operation2() { return E_FAIL; }

HRESULT QORLightKOVIDServices::Operation3() { return E_FAIL; }
