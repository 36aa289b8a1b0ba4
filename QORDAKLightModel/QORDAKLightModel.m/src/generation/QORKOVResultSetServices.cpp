#include "QORKOVResultSetServices.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "QORDAKGatheredSets.h"
#include "QORDAKLightServices.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKGeometryList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVCaptureList.h"
#include "annotations/QORIKOVResultSet.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVSetGenerationMode.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORMetaClass.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "objectmodeler/QORIAlias.h"
#include "ttrs/QORITTRS.h"
#include "ttrs/QORITTRSList.h"

QOR_COMPONENT_TIE(QORIKOVResultSetServices, QORKOVResultSetServices)

namespace {

using KernelRead = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);

// The kernel's own list of one kind (null when the set holds none); false when it cannot be read.
bool ReadKernelList(QORIDAKLightSet* set, KernelRead read, const QORLightRawList*& raw) {
  raw = nullptr;
  return SUCCEEDED((set->*read)(&raw));
}

// Inserts each item of a kernel list that answers the list's element interface at positions
// 0, 1, 2, ... counted over the items added. False when memory runs out.
template <class List>
bool InsertItems(const QORLightRawList* raw, List* list) {
  if (!raw) return true;
  int position = 0;
  for (const QORBaseUnknown_var& item : *raw) {
    if (!item) continue;
    auto element = QORQuery<typename List::element_type>(item.get());
    if (!element) continue;
    if (FAILED(list->Add(element, position))) return false;
    ++position;
  }
  return true;
}

// What the list operations share: the caller's list made when it is null, the set's kernel lists
// read (all of them before anything is added, so that a failed read leaves the list as it was),
// then their items inserted, each list from position 0.
template <class List, class Create>
HRESULT CopyKernelLists(QORBaseUnknown* set, List** list, Create create, std::initializer_list<KernelRead> reads) {
  if (!set || !list) return E_FAIL;
  // Room for the kernel lists before a list is made, so that memory running out leaves none behind.
  std::vector<const QORLightRawList*> raws;
  raws.reserve(reads.size());
  const bool made = !*list;
  if (made) create(list);
  if (!*list) return E_FAIL;
  auto light = QORQuery<QORIDAKLightSet>(set);
  if (!light) return S_OK;
  for (KernelRead read : reads) {
    const QORLightRawList* raw = nullptr;
    if (!ReadKernelList(light.get(), read, raw)) {
      // A caller told of a failure keeps no list it did not have.
      if (made) const QORVar<List> dropped = QORVar<List>::Adopt(std::exchange(*list, nullptr));
      return E_FAIL;
    }
    raws.push_back(raw);
  }
  for (const QORLightRawList* raw : raws) {
    if (!InsertItems(raw, *list)) {
      // Memory ran out: as for a failed read.
      if (made) const QORVar<List> dropped = QORVar<List>::Adopt(std::exchange(*list, nullptr));
      return E_FAIL;
    }
  }
  return S_OK;
}

// The item at a 0-based position of a set list, or null.
QORIDAKComponent_var ItemAt(QORIDAKList* list, int index) {
  QORIDAKComponent_var item;
  if (FAILED(list->Item(index, item.Out()))) return nullptr;
  return item;
}

}  // namespace

QORMetaClass* QORKOVResultSetServices::MetaObject() {
  static QORMetaClass* meta = nullptr;
  if (!meta) {
    QORMetaClass* made =
        fct_RetrieveMetaObject("QORKOVResultSetServices", QORTypeOfClass::Component, QORBaseUnknown::MetaObject(),
                               "QORKOVResultSetServices", QOR_CURRENT_MODULE, sizeof(QORKOVResultSetServices));
    // Its own late type is the one its entries answer on. Kept once whole; else tried again next time.
    if (made && made->SetExtensionOf(made)) meta = made;
  }
  return meta;
}

QORMetaClass* QORKOVResultSetServices::GetMetaObject() const { return MetaObject(); }

HRESULT QORKOVResultSetServices::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  if (QORAnswerInterfaces<QORKOVResultSetServices, QORIKOVResultSetServices>(this, iid, out) == S_OK) return S_OK;
  return QORBaseUnknown::QueryInterface(iid, out);
}

HRESULT QORKOVResultSetServices::GenerateXml(QORIDAKList* sets, int& version, QORUnicodeString& text) try {
  if (!sets) return E_FAIL;
  QORDAKLightServices services;
  return services.GenerateXmlKOVLightModel(sets, QORDAKXMLPlain, version, text, nullptr, nullptr, nullptr, nullptr,
                                           nullptr);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::ParseXml(QORUnicodeString& text, QORBaseUnknown* base, QORBaseUnknown** set) try {
  if (!set || !*set) return E_FAIL;
  auto light = QORQuery<QORIDAKLightSet>(*set);
  if (!light) return E_FAIL;
  QORDAKLightParserUtil parser;
  QORIDAKLightSet* filled = light.get();
  const HRESULT hr = parser.GenerateLightModelFromBase(text, base, filled, 0, nullptr, 0, 0);
  // A set given to be filled stays the one filled; anything else handed back is not ours to keep.
  if (filled && filled != light.get()) const QORIDAKLightSet_var dropped = QORIDAKLightSet_var::Adopt(filled);
  return hr;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::ClassifySetList(QORIDAKList* list, unsigned char& hasResultSet) try {
  if (!list) return E_FAIL;
  hasResultSet = 0;
  const int count = list->Count();
  if (count <= 0) return E_FAIL;
  int resultSets = 0;
  int lightSets = 0;
  int fullSets = 0;
  for (int i = 0; i < count; ++i) {
    const QORIDAKComponent_var item = ItemAt(list, i);
    if (!item) continue;
    if (QORQuery<QORIKOVResultSet>(item.get()))
      ++resultSets;
    else if (QORQuery<QORIDAKLightSet>(item.get()))
      ++lightSets;
    else if (QORQuery<QORIDAKSet>(item.get()))
      ++fullSets;
  }
  if (resultSets + lightSets + fullSets != count) return E_FAIL;
  if (resultSets > 0) hasResultSet = 1;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::MergeResultSets(QORIDAKList* list) try {
  if (!list) return E_FAIL;
  unsigned char hasResultSet = 0;
  if (FAILED(ClassifySetList(list, hasResultSet)) || !hasResultSet) return E_FAIL;
  if (list->Count() != 2) return E_FAIL;
  auto first = QORQuery<QORIDAKSet>(ItemAt(list, 0).get());
  auto second = QORQuery<QORIDAKSet>(ItemAt(list, 1).get());
  if (!first || !second) return E_FAIL;
  // A set whose objects the generation cannot take would be left out of the merged set while the
  // merge answered success: the merge is refused instead, naming the set.
  if (FAILED(QORDAKGatheredSets::RefuseSetsNotGathered(list, "merge"))) return E_FAIL;

  int version = 0;
  QORUnicodeString text;
  {
    QORDAKLightServices services;
    if (FAILED(services.MergeAndGenerateXmlKOVLightModel(first, second, QORDAKXMLPlain, version, text, nullptr, nullptr,
                                                         nullptr)))
      return E_FAIL;
  }
  QORBaseUnknown_var productServices;
  if (FAILED(QORKOVInstantiateComponent(QORKOVAnnotationProductComponent, IID_QORBaseUnknown,
                                        productServices.OutVoid())) ||
      !productServices)
    return E_FAIL;

  QORIDAKLightSet* built = nullptr;
  QORDAKLightParserUtil parser;
  const HRESULT parsed = parser.GenerateLightModelFromBase(text, nullptr, built, 0, nullptr, 0, 0);
  const QORIDAKLightSet_var merged = QORIDAKLightSet_var::Adopt(built);
  if (FAILED(parsed) || !merged) return E_FAIL;

  for (int i = list->Count() - 1; i >= 0; --i)
    if (const QORIDAKComponent_var item = ItemAt(list, i)) list->Remove(item);
  if (list->Count() != 0) return E_FAIL;
  auto component = QORQuery<QORIDAKComponent>(merged.get());
  if (!component) return E_FAIL;
  return list->Add(component, 0);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetStandardName(QORBaseUnknown* set, QORUnicodeString& name) try {
  if (!set) return E_FAIL;
  auto light = QORQuery<QORIDAKLightSet>(set);
  if (!light) return E_FAIL;
  return light->GetStdName(name);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetTTRSList(QORBaseUnknown* set, QORITTRSList** list) try {
  return CopyKernelLists(set, list, [](QORITTRSList** made) { QORCreateQORITTRSList(made); },
                         {&QORIDAKLightSet::GetTTRSList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetCaptureList(QORBaseUnknown* set, QORIKOVCaptureList** list) try {
  return CopyKernelLists(set, list, [](QORIKOVCaptureList** made) { QORCreateQORIKOVCaptureList(made); },
                         {&QORIDAKLightSet::GetCaptureList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetGeometryList(QORBaseUnknown* set, QORIDAKGeometryList** list) try {
  return CopyKernelLists(set, list, [](QORIDAKGeometryList** made) { QORCreateQORIDAKGeometryList(made); },
                         {&QORIDAKLightSet::GetCGList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetAnnotationList(QORBaseUnknown* set, QORIDAKList** list) try {
  // A set without annotations still gives its reference frames.
  return CopyKernelLists(set, list, [](QORIDAKList** made) { QORCreateQORIDAKList(made); },
                         {&QORIDAKLightSet::GetDAKList, &QORIDAKLightSet::GetRefFrameList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetViewList(QORBaseUnknown* set, QORIDAKViewList** list) try {
  return CopyKernelLists(set, list, [](QORIDAKViewList** made) { QORCreateQORIDAKViewList(made); },
                         {&QORIDAKLightSet::GetViewList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::GetLightType(QORBaseUnknown* object, unsigned short* type) try {
  if (!object || !type) return E_FAIL;
  auto light = QORQuery<QORIDAKLightObject>(object);
  if (!light) return E_FAIL;
  unsigned short code = 0;
  if (FAILED(light->GetType(&code))) return E_FAIL;
  *type = code;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORKOVResultSetServices::ResetLightSet(QORBaseUnknown* set) try {
  if (!set) return E_FAIL;
  auto light = QORQuery<QORIDAKLightSet>(set);
  if (!light) return E_FAIL;
  return light->Reset();
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
