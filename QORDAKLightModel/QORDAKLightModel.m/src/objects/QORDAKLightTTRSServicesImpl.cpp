/*
 * Answers questions that link TTRS, annotations and geometry in a light model: a TTRS's class text
 * and kind, the annotations that use it, the TTRS that reference a geometry. The searches share
 * one path: DocumentSets goes from the object passed in to the annotation sets of its document,
 * then nested loops walk those sets and append matches to a list that EnsureList makes if the
 * caller brought none. GetDAKsOfGeometry chains the two searches, geometry to TTRS and then TTRS
 * to annotations. No search result is kept between calls.
 */
#include "QORDAKLightTTRSServicesImpl.h"

#include <new>
#include <string>
#include <utility>

#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "annotations/QORIKOVDocument.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIUnknownList.h"
#include "framework/QORAssert.h"
#include "framework/QORMetaClass.h"
#include "framework/QORMsgCatalog.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "product/QORIProduct.h"
#include "ttrs/QORITTRSList.h"

QOR_COMPONENT_LTIE(QORIKOVTTRSServices, QORDAKLightTTRSServicesImpl)
QOR_COMPONENT_LTIE(QORIDAKTTRSServices, QORDAKLightTTRSServicesImpl)
namespace {

// The creation function registered under the class name: a new component, or null when memory
// runs out.
QORBaseUnknown_var CreateTTRSServices() { return QORMakeOrNull<QORDAKLightTTRSServicesImpl>(); }

constexpr const char* kCatalog = "QORDAKLightBase";
// What a TTRS that does not tell its class is taken for.
constexpr int kUntoldClass = 6;
// The arguments of the document's set listing, as the product expects them.
constexpr int kListAnnotationSets = 1;

// The catalog key of a TTRS class code.
std::string ClassKey(int code) {
  // Indexed by class code, and the digits are not in step with it: code 1 gives "TTRS.Class.3" and
  // code 3 gives "TTRS.Class.6".
  static constexpr char kDigits[] = {'1', '3', '2', '6', '5', '7'};
  std::string key = "TTRS.Class.";
  // The array is a brace list with no end character, so its size is 6 and codes 0 to 5 pass. The
  // untold class 6 fails the test and leaves the bare key "TTRS.Class.".
  if (code >= 0 && code < static_cast<int>(sizeof(kDigits))) key += kDigits[code];
  return key;
}

// The annotation sets of the document that the object's light set stands in (through its
// product). E_INVALIDARG for a null object; S_OK otherwise, with `sets` null when a link is missing.
HRESULT DocumentSets(QORBaseUnknown* object, QORIUnknownList_var& sets) {
  // Cleared first, so that each early return below leaves null for the caller to test.
  sets = nullptr;
  if (!object) return E_INVALIDARG;
  auto light = QORQuery<QORIDAKLightObject>(object);
  QORIDAKLightSet_var set;
  if (!light || FAILED(light->GetLightSet(set.Out())) || !set) return S_OK;
  QORBaseUnknown_var owner;
  if (FAILED(set->GetProduct(owner.Out())) || !owner) return S_OK;
  auto product = QORQuery<QORIProduct>(owner.get());
  // Product or linkable may be null by now; the null is handed down the chain, and the single test
  // of kovDocument covers the links from here on.
  auto linkable = QORQuery<QORILinkableObject>(product.get());
  QORDocument* document = linkable ? linkable->GetDocument() : nullptr;
  auto kovDocument = QORQuery<QORIKOVDocument>(static_cast<QORBaseUnknown*>(document));
  if (!kovDocument || FAILED(kovDocument->GetSets(sets.Out(), kListAnnotationSets, 0, 0, 0))) sets = nullptr;
  return S_OK;
}

// The item at a 0-based position of a typed list, or null.
template <class List>
QORVar<typename List::element_type> ItemAt(List* list, int index) {
  QORVar<typename List::element_type> item;
  if (FAILED(list->Item(index, item.Out()))) return nullptr;
  return item;
}

// Makes the caller's list when *list is null; false when there is none to fill.
template <class List, class Create>
bool EnsureList(List** list, Create create) {
  if (!*list) create(list);
  return *list != nullptr;
}

}  // namespace

QOR_REGISTER_CREATION("QORDAKLightTTRSServicesImpl", CreateTTRSServices)

QORMetaClass* QORDAKLightTTRSServicesImpl::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta) {
    QORMetaClass* made =
        fct_RetrieveMetaObject("QORDAKLightTTRSServicesImpl", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                               "QORDAKLightTTRSServicesImpl", QOR_CURRENT_MODULE, sizeof(QORDAKLightTTRSServicesImpl));
    // Its own late type is the one its entries answer on. Kept once whole; else tried again next time.
    if (made && made->SetExtensionOf(made)) meta = made;
  }
  return meta;
}

QORMetaClass* QORDAKLightTTRSServicesImpl::GetMetaObject() const { return MetaObject(); }

HRESULT QORDAKLightTTRSServicesImpl::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORDAKLightTTRSServicesImpl, QORIKOVTTRSServices, QORIDAKTTRSServices>(this, iid, out) ==
      S_OK)
    return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORDAKLightTTRSServicesImpl::GetTTRSClassName(QORITTRS* ttrs, QORUnicodeString& name) try {
  if (!ttrs) return E_FAIL;
  int code = kUntoldClass;
  // Set again on failure, since the call was handed code itself and may have changed it.
  if (FAILED(ttrs->GetTTRSClass(&code))) code = kUntoldClass;
  name = QORMsgCatalog::BuildMessage(kCatalog, ClassKey(code).c_str(), nullptr, 0, QORUnicodeString());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::GetTTRSKind(QORITTRS* ttrs, QORUnicodeString& kind) try {
  if (!ttrs) return E_FAIL;
  // Just the answer 1 makes a node; another value, even a non-zero one, counts as a support.
  kind = QORUnicodeString(ttrs->IsComposedOfTTRS() == 1 ? "Node" : "Support");
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::GetDAKsUsingTTRS(QORITTRS* ttrs, QORIDAKList** list) try {
  if (!ttrs || !list) return E_FAIL;
  if (!EnsureList(list, [](QORIDAKList** made) { return QORCreateQORIDAKList(made); })) return E_FAIL;
  // New entries go after what the caller already has: with 2 entries in the list, the first match
  // goes in at position 2 and the next at 3.
  int position = (*list)->Count();

  QORIUnknownList_var sets;
  DocumentSets(ttrs, sets);
  if (!sets) return S_OK;
  for (int s = 0; s < sets->Count(); ++s) {
    auto set = QORQuery<QORIKOVSet>(ItemAt(sets.get(), s).get());
    QORIDAKList_var annotations;
    if (!set || FAILED(set->GetDAKs(annotations.Out())) || !annotations) continue;
    for (int a = 0; a < annotations->Count(); ++a) {
      // The component is what goes into the list; annotation below is the same object seen through
      // the interface that gives its TTRS.
      const QORIDAKComponent_var component = ItemAt(annotations.get(), a);
      auto annotation = QORQuery<QORIDAK>(component.get());
      if (!annotation) continue;
      QORBaseUnknown_var axisSystem;
      if (auto frame = QORQuery<QORIDAKReferenceFrame>(annotation.get());
          frame && FAILED(frame->GetAxisSystem(axisSystem)))
        axisSystem = nullptr;
      QORITTRSList_var own;
      // An annotation whose own TTRS cannot be read is passed over unless it has an axis system to
      // compare.
      if (FAILED(annotation->GetTTRS(own.Out())) && !axisSystem) continue;
      QORITTRSList_var copy;
      // The axis system is added to a copy, so the search does not change the list that GetTTRS
      // gave.
      QORCreateQORITTRSList(own.get(), copy.Out());
      if (!copy) {
        QOR_REPORT_POINTER();
        continue;
      }
      if (auto axis = QORQuery<QORITTRS>(axisSystem.get()); axis && FAILED(copy->Add(axis, copy->Count())))
        return E_FAIL;  // memory ran out
      for (int t = 0; t < copy->Count(); ++t) {
        const QORITTRS_var entry = ItemAt(copy.get(), t);
        // The loop goes on after a match: an annotation that matches through two entries, say its
        // own TTRS and its axis system, is listed twice.
        if (!entry || !entry->IsEqual(ttrs)) continue;
        if (FAILED((*list)->Add(component, position))) return E_FAIL;  // memory ran out
        ++position;
      }
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::GetDAKsUsingTTRSOperation10(QORITTRS* ttrs, QORIDAKList** list) try {
  return GetDAKsUsingTTRS(ttrs, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::GetDAKsUsingTTRSOperation11(QORITTRS* ttrs, QORIDAKList** list) try {
  return GetDAKsUsingTTRS(ttrs, list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::GetTTRSOfGeometry(QORBaseUnknown* geometry, QORITTRSList** list) try {
  // The null test of geometry must come first because the next test calls a method on it.
  if (!geometry || geometry->IsAKindOf("QORModelForSubElement") || !QORQuery<QORIKOVGeometry>(geometry) || !list)
    return E_FAIL;
  if (!EnsureList(list, [](QORITTRSList** made) { return QORCreateQORITTRSList(made); })) return E_FAIL;
  int position = (*list)->Count();

  QORIUnknownList_var sets;
  DocumentSets(geometry, sets);
  if (!sets) return S_OK;
  for (int s = 0; s < sets->Count(); ++s) {
    auto set = QORQuery<QORIKOVSet>(ItemAt(sets.get(), s).get());
    QORITTRSList_var candidates;
    if (!set || FAILED(set->GetTTRS(candidates.Out())) || !candidates) continue;
    for (int t = 0; t < candidates->Count(); ++t) {
      const QORITTRS_var ttrs = ItemAt(candidates.get(), t);
      auto light = QORQuery<QORIDAKLightTTRS>(ttrs.get());
      QORListValQORBaseUnknown_var referenced;
      if (!light || FAILED(light->GetReferencedCGs(referenced))) continue;
      for (const QORBaseUnknown_var& cg : referenced) {
        if (!cg || !cg->IsEqual(geometry)) continue;
        if (FAILED((*list)->Add(ttrs, position))) return E_FAIL;  // memory ran out
        ++position;
        // One matching reference is enough: without the break, a TTRS that names the geometry
        // twice would be listed twice.
        break;
      }
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::GetDAKsOfGeometry(QORBaseUnknown* geometry, QORIDAKList** list,
                                                       int /*option*/) try {
  if (!list) return E_FAIL;
  // Noted before EnsureList fills *list, because afterwards a list made here looks like one the
  // caller brought.
  const bool made = !*list;
  if (!EnsureList(list, [](QORIDAKList** created) { return QORCreateQORIDAKList(created); })) return E_FAIL;
  QORITTRSList_var found;
  // Since found starts null, GetTTRSOfGeometry makes a separate list, and the TTRS stay apart from
  // the caller's annotations.
  const HRESULT hr = GetTTRSOfGeometry(geometry, found.Out());
  if (!found || found->Count() == 0) {
    if (FAILED(hr) && made) {
      // Adopt takes over the list's reference and dropped releases it at the end of the block,
      // while the exchange leaves the caller a null instead of a pointer to a released list.
      const QORIDAKList_var dropped = QORIDAKList_var::Adopt(std::exchange(*list, nullptr));
    }
    return hr;
  }
  // Each call counts the list anew and appends at its end, which gives the TTRS order; an
  // annotation that uses two of the found TTRS is entered for both.
  for (int t = 0; t < found->Count(); ++t)
    if (const QORITTRS_var ttrs = ItemAt(found.get(), t)) GetDAKsUsingTTRS(ttrs, list);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightTTRSServicesImpl::Operation22() { return S_OK; }
