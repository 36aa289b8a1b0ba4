/*
 * Turns a picked path into the path elements, or the annotations, that belong with it. A light
 * TTRS's id paths are copied first, then resolved on the representation of the set's lightweight
 * document and, for a result set, also through pick paths built on a context product; what comes
 * out is appended to the caller's list. Constructed geometries and special texts take a shorter
 * road through BuildPathElementAndAppend. Walks move the iteration cursor inside the picked path,
 * so it is put back to the top once a walk is over. Nothing is kept between calls.
 */
#include "QORDAKQLNCrossHighlight.h"

#include <memory>
#include <new>
#include <vector>

#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKSpecialText.h"
#include "annotations/QORIKOVGeometry.h"
#include "annotations/QORIKOVResultSet.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetServices.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORMetaClass.h"
#include "framework/QORRawColl.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "mechanical/QORIPrtPart.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "product/QORIProduct.h"
#include "product/QORIProductRep.h"
#include "ttrs/QORIDAKTTRSServices.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"
#include "visualization/QORCreatePathElementFromIDs.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORIQVRDocument.h"
#include "visualization/QORVisManager.h"

QOR_COMPONENT_TIE(QORIKOVCrossHighlightMngt, QORDAKQLNCrossHighlight)

namespace {

// The reference given up by Detach is adopted rather than counted again, so the returned handle
// owns the new object. A null pointer passes through the cast unchanged.
QORBaseUnknown_var CreateCrossHighlight() {
  return QORBaseUnknown_var::Adopt(
      static_cast<QORIKOVCrossHighlightMngt*>(QORMakeOrNull<QORDAKQLNCrossHighlight>().Detach()));
}

constexpr const char* kLightTTRS = "QORDAKLightTTRS";
constexpr const char* kTTRSServices = "QORDAKLightTTRSServicesImpl";

// The geometry paths of a light TTRS, each a copy owned here.
class GeometryPaths {
 public:
  GeometryPaths() = default;
  GeometryPaths(const GeometryPaths&) = delete;
  GeometryPaths& operator=(const GeometryPaths&) = delete;
  // The collection holds untyped pointers, so each one is cast back to its real type before the
  // delete. Its positions run from 1 to Size().
  ~GeometryPaths() {
    for (int i = 1; i <= m_paths.Size(); ++i) delete static_cast<QORRawCollint*>(m_paths[i]);
  }
  // The TTRS must be a light TTRS answering QORITTRS; false when it is not or its paths cannot be read.
  bool Read(QORBaseUnknown* ttrs) {
    // A null pointer or another kind of object gives an empty handle, and Read then returns false
    // without filling m_paths.
    auto itf = ttrs && ttrs->IsAKindOf(kLightTTRS) ? QORQuery<QORITTRS>(ttrs) : QORITTRS_var();
    return itf && SUCCEEDED(itf->GetGeomPathIds(m_paths));
  }
  int Size() const { return m_paths.Size(); }
  const QORRawCollint* operator[](int position) const {
    // The const_cast serves only to reach the subscript. Ownership stays here: the pointer is
    // valid as long as this GeometryPaths lives.
    return static_cast<const QORRawCollint*>(const_cast<QORRawCollPV&>(m_paths)[position]);
  }

 private:
  QORRawCollPV m_paths;
};

// Copies the ids into contiguous memory, because QORCreatePathElementFromIDs takes a plain int
// pointer and a count.
std::vector<int> IdsOf(const QORRawCollint& path) { return {path.begin(), path.end()}; }

// The lightweight document the set's product is shown from, or null.
QORBaseUnknown_var LightweightDocumentOf(QORIDAKLightSet* set) {
  // Goes from set to product, to representation, to the document holding that representation; a
  // step that yields nothing ends the search with null.
  QORBaseUnknown_var product;
  if (!set || FAILED(set->GetProduct(product.Out())) || !product) return nullptr;
  auto productRep = QORQuery<QORIProductRep>(product.get());
  QORBaseUnknown_var representation;
  if (!productRep || FAILED(productRep->GetRepresentation(representation.Out())) || !representation) return nullptr;
  auto linkable = QORQuery<QORILinkableObject>(representation.get());
  QORDocument* document = linkable ? linkable->GetDocument() : nullptr;
  auto qvr = QORQuery<QORIQVRDocument>(static_cast<QORBaseUnknown*>(document));
  return QORBaseUnknown_var(qvr);
}

}  // namespace

QOR_REGISTER_CREATION("QORDAKQLNCrossHighlight", CreateCrossHighlight)

QORMetaClass* QORDAKQLNCrossHighlight::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta) {
    QORMetaClass* made =
        fct_RetrieveMetaObject("QORDAKQLNCrossHighlight", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                               "QORDAKQLNCrossHighlight", QOR_CURRENT_MODULE, sizeof(QORDAKQLNCrossHighlight));
    // Its own late type is the one its entry answers on. Kept once whole; else tried again next time.
    if (made && made->SetExtensionOf(made)) meta = made;
  }
  return meta;
}

QORMetaClass* QORDAKQLNCrossHighlight::GetMetaObject() const { return MetaObject(); }

HRESULT QORDAKQLNCrossHighlight::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  // The tied interface is tried first; a request it does not answer with S_OK goes on to the base
  // class.
  if (QORAnswerInterfaces<QORDAKQLNCrossHighlight, QORIKOVCrossHighlightMngt>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORDAKQLNCrossHighlight::AddTTRSRelatedGeometry(QORBaseUnknown* ttrs, QORPathElement* picked,
                                                        QORListValQORBaseUnknown_var& related) try {
  if (!ttrs || !picked) return E_FAIL;
  // Holds the TTRS during the call and provides the handle that AddTTRSReferencedCGPaths takes by
  // reference.
  QORBaseUnknown_var ttrsHandle(ttrs);

  // The path down to the annotation set, and the document the set's product is shown from.
  auto above = QORMake<QORPathElement>();
  bool resultSet = false;
  QORBaseUnknown_var lightweight;
  picked->InitToTopElement();
  // Elements ahead of the first annotation set are copied and the walk stops at that set, which is
  // itself left out. For product, part, set, annotation, the prefix is product, part.
  while (QORBaseUnknown* element = picked->NextChildElement()) {
    if (!QORQuery<QORIKOVSet>(element)) {
      above->AddChildElement(element);
      continue;
    }
    // A set that is no light set leaves lightweight null and resultSet false. No representation is
    // then found, and each geometry path counts as failed below.
    if (auto set = QORQuery<QORIDAKLightSet>(element)) {
      resultSet = static_cast<bool>(QORQuery<QORIKOVResultSet>(element));
      lightweight = LightweightDocumentOf(set);
    }
    break;
  }
  picked->InitToTopElement();

  HRESULT result = E_FAIL;
  GeometryPaths paths;
  // When the paths cannot be read the result stays E_FAIL, yet the referenced constructed
  // geometries are still added further down.
  if (paths.Read(ttrs)) {
    auto visu = QORQuery<QORI3DGeoVisu>(lightweight.get());
    QORRep* representation = visu ? visu->GetRep() : nullptr;
    int failed = 0;
    for (int i = 1; i <= paths.Size(); ++i) {
      const QORRawCollint* path = paths[i];
      // A failed path does not stop the others. With three paths of which one is empty, the other
      // two are still tried and the call returns E_FAIL.
      if (!path || path->IsEmpty() || !representation) {
        ++failed;
        continue;
      }
      const std::vector<int> ids = IdsOf(*path);
      // The last id doubles as the sub-element. For ids 4, 7, 9 the first attempt passes all three
      // plus sub-element 9; the second passes the three alone.
      const int last = ids.back();
      // Each path extends its own copy of the prefix, so the ids of one path do not end up in the
      // element of the next.
      auto element = QORMake<QORPathElement>(*above);
      HRESULT made =
          QORCreatePathElementFromIDs(element, representation, ids.data(), static_cast<int>(ids.size()), &last, 1);
      // A sub-element the representation does not have: the element of the ids alone.
      if (FAILED(made))
        made =
            QORCreatePathElementFromIDs(element, representation, ids.data(), static_cast<int>(ids.size()), nullptr, 0);
      // A path that neither attempt could build is left out without being counted in failed, so
      // the result can be S_OK with fewer elements than paths.
      if (SUCCEEDED(made)) related.Append(QORBaseUnknown_var(element));
    }
    result = failed ? E_FAIL : S_OK;
    // The result-set elements come on top of those appended above, and this call's return value
    // replaces the one just computed.
    if (resultSet) result = AddResultSetTTRSRelatedGeometry(ttrs, picked, related);
  }
  AddTTRSReferencedCGPaths(ttrsHandle, picked, related);
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKQLNCrossHighlight::AddTTRSReferencedCGPaths(QORBaseUnknown_var& ttrs, QORPathElement* picked,
                                                          QORListValQORBaseUnknown_var& related) {
  if (!picked) return E_INVALIDARG;
  if (!ttrs) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  auto light = QORQuery<QORIDAKLightTTRS>(ttrs.get());
  QORListValQORBaseUnknown_var geometries;
  // A TTRS that is not light, or whose references cannot be read, counts as having none, hence
  // S_OK.
  if (!light || FAILED(light->GetReferencedCGs(geometries))) return S_OK;
  for (const QORBaseUnknown_var& geometry : geometries)
    if (geometry) BuildPathElementAndAppend(geometry, picked, related);
  return S_OK;
}

HRESULT QORDAKQLNCrossHighlight::AddDAKRelatedSpecialTexts(QORBaseUnknown_var& annotation, QORPathElement* picked,
                                                           QORListValQORBaseUnknown_var& related) try {
  if (!annotation) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_POINTER(picked, E_UNEXPECTED);
  auto full = QORQuery<QORIDAK>(annotation.get());
  auto light = QORQuery<QORIDAKLightObject>(annotation.get());
  if (!full || !light) return S_OK;

  // Annotations are matched by their light index, not by pointer. With index 3, a text associated
  // with 1 and 3 matches, and one associated with 1 and 2 does not.
  int index = 0;
  QORIDAKSet_var dakSet;
  QORIDAKList_var members;
  // The order matters: each step runs only if the earlier ones succeeded, and uses the handle they
  // filled.
  bool complete = SUCCEEDED(light->GetIndex(&index)) && SUCCEEDED(full->GetSet(dakSet.Out())) && dakSet;
  auto set = complete ? QORQuery<QORIKOVSet>(dakSet.get()) : QORIKOVSet_var();
  complete = complete && set && SUCCEEDED(set->GetDAKs(members.Out())) && members;

  QORIDAKList_var texts;
  if (complete && (FAILED(QORCreateQORIDAKList(texts.Out())) || !texts)) complete = false;
  for (int i = 0; complete && i < members->Count(); ++i) {
    QORIDAKComponent_var member;
    if (FAILED(members->Item(i, member.Out())) || !member) {
      complete = false;
      break;
    }
    auto special = QORQuery<QORIDAKSpecialText>(member.get());
    // Members that are no special text, or answer false here, are passed over without making the
    // examination incomplete.
    if (!special || !special->SpecialTextOperation4()) continue;
    QORIDAKList* listed = nullptr;
    const HRESULT read = special->GetAssociatedAnnotations(&listed);
    // Adopted before the result is tested, so that a list handed back along with a failure is
    // released too.
    auto associated = QORIDAKList_var::Adopt(listed);
    if (FAILED(read) || !associated) {
      complete = false;
      break;
    }
    bool names = false;
    // The loop goes on after a match, because an unreadable entry further down must still cancel
    // the whole result.
    for (int j = 0; j < associated->Count(); ++j) {
      QORIDAKComponent_var item;
      int itemIndex = 0;
      auto itemLight = SUCCEEDED(associated->Item(j, item.Out())) && item ? QORQuery<QORIDAKLightObject>(item.get())
                                                                          : QORIDAKLightObject_var();
      if (!itemLight || FAILED(itemLight->GetIndex(&itemIndex))) {
        complete = false;
        break;
      }
      if (itemIndex == index) names = true;
    }
    if (complete && names && FAILED(texts->Add(member, texts->Count()))) complete = false;  // memory ran out
  }
  // Texts are gathered first and appended only from here on, so an examination that broke off
  // leaves the caller's list as it was.
  if (!complete) return S_OK;
  for (int i = 0; i < texts->Count(); ++i) {
    QORIDAKComponent_var text;
    if (SUCCEEDED(texts->Item(i, text.Out())) && text) BuildPathElementAndAppend(text, picked, related);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKQLNCrossHighlight::AddTTRSReferencedCGs(QORBaseUnknown_var& ttrs, QORPathElement* picked,
                                                      QORListValQORBaseUnknown_var& related) try {
  if (!ttrs) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  auto light = QORQuery<QORIDAKLightTTRS>(ttrs.get());
  if (!light) return S_OK;
  QORListValQORBaseUnknown_var geometries;
  if (FAILED(light->GetReferencedCGs(geometries))) return S_OK;
  // One bad geometry is skipped and the rest go on. The return value of AddTTRSRelatedGeometry is
  // not looked at, so a null picked path adds nothing and still ends in S_OK.
  for (const QORBaseUnknown_var& item : geometries) {
    auto geometry = QORQuery<QORIKOVGeometry>(item.get());
    if (!geometry) {
      QOR_REPORT_POINTER();
      continue;
    }
    QORITTRSList_var reps;
    if (FAILED(geometry->GetTRepList(reps.Out())) || !reps) {
      QOR_REPORT_POINTER();
      continue;
    }
    QORITTRS_var first;
    // This list counts from 0, unlike the raw id collections, which count from 1.
    if (FAILED(reps->Item(0, first.Out())) || !first) continue;
    AddTTRSRelatedGeometry(first, picked, related);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKQLNCrossHighlight::GetGeometryRelatedDAK(QORPathElement* picked, QORIDAKList*& list) try {
  if (!picked) return E_FAIL;
  // A list passed in is reused and extended; one is made only for a null pointer. If making it
  // fails, the call ends with S_OK and no annotations.
  if (!list && (FAILED(QORCreateQORIDAKList(&list)) || !list)) return S_OK;
  picked->InitToLeafElement();
  QORBaseUnknown_var geometry(picked->NextFatherElement());
  // Put back before the null check, so the early return also leaves the cursor at the top.
  picked->InitToTopElement();
  QOR_ENSURE_POINTER(geometry, E_UNEXPECTED);
  QORIDAKTTRSServices_var services;
  if (FAILED(QORInstantiateComponent(kTTRSServices, IID_QORIDAKTTRSServices, services.OutVoid())) || !services)
    return S_OK;
  services->GetDAKsOfGeometry(geometry, &list, 0);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKQLNCrossHighlight::AddResultSetTTRSRelatedGeometry(QORBaseUnknown* ttrs, QORPathElement* picked,
                                                                 QORListValQORBaseUnknown_var& related) {
  if (!ttrs || !picked) return E_FAIL;
  GeometryPaths paths;
  if (!paths.Read(ttrs)) return E_FAIL;

  // The context: for the first part of the path, the product the path reaches it through (the
  // instance nearest above it), else the part itself. The part's own product would be the same
  // for every instance of the part in an assembly.
  QORBaseUnknown_var context;
  QORBaseUnknown_var product;
  picked->InitToTopElement();
  while (QORBaseUnknown* element = picked->NextChildElement()) {
    // The part test comes before the product test, so an element answering both ends the walk. For
    // root product, instance, part, the context is the instance; with no product above, it is the
    // part.
    if (auto part = QORQuery<QORIPrtPart>(element)) {
      context = product ? product : QORBaseUnknown_var(part);
      break;
    }
    if (auto instance = QORQuery<QORIProduct>(element)) product = QORBaseUnknown_var(instance);
  }
  picked->InitToTopElement();
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (!manager || !context) return E_FAIL;

  for (int i = 1; i <= paths.Size(); ++i) {
    const QORRawCollint* path = paths[i];
    if (!path || path->IsEmpty()) continue;
    // A collection of one id, taken from position Size() because positions start at 1: the path 4,
    // 7, 9 gives 9.
    const QORRawCollint last{(*path)[path->Size()]};
    QORIKOVSetServices_var services;
    if (FAILED(QORKOVInstantiateComponent(QORKOVSetServicesComponent, IID_QORIKOVSetServices, services.OutVoid())) ||
        !services) {
      QOR_REPORT_POINTER();
      continue;
    }
    QORPickPath pick;
    if (FAILED(services->MakePickPathFromIds(last, *path, context, pick))) continue;
    QORPathElement_var element;
    if (FAILED(manager->GeneratePathElementFromPickPath(pick, element, 0)) || !element) continue;
    // The generated element is joined to the picked path, and is appended only if the joining gave
    // a path.
    if (auto joined = ConcatPath(picked, element.get())) related.Append(QORBaseUnknown_var(joined));
  }
  return E_FAIL;
}
