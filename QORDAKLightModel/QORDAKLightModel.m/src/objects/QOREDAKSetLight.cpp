#include "QOREDAKSetLight.h"

#include <initializer_list>
#include <utility>

#include "QORDAKReferenceStandards.h"
#include "annotations/QORIDAKCaptureList.h"
#include "annotations/QORIDAKGeometryList.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKViewList.h"
#include "annotations/QORIKOVCapture.h"
#include "annotations/QORIKOVCaptureList.h"
#include "annotations/QORIKOVSetServices.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORLightRawList.h"
#include "mechanical/QORIPrtContainer.h"
#include "mechanical/QORIPrtPart.h"
#include "objectmodeler/QORISpecObject.h"
#include "product/QORIProduct.h"
#include "ttrs/QORITTRSList.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKSetLight, QORTypeOfClass::DataExtension, "QORDAKLightSet")
QOR_TIE_CHAIN(QORIKOVSet, QOREDAKSetLight)
QOR_LTIE_CHAIN(QORIDAKComponent, QOREDAKSetLight)
QOR_LTIE_CHAIN(QORIDAKSet, QOREDAKSetLight)

namespace {

// UUIds longer than this are Base64 identifiers of full-model sets.
constexpr int kShortUUIdLength = 40;
constexpr unsigned int kSetKindLight = 8;
constexpr unsigned int kSetKindIdentified = 9;

using KernelListRead = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);

// Adds the items of one kernel list that answer Element at positions 0, 1, 2, ... counted over
// the items added, so that a later list read into the same typed list goes in front.
template <class Element, class List>
HRESULT AddFromKernel(QORIDAKLightSet* set, KernelListRead read, List* list) {
  const QORLightRawList* items = nullptr;
  if (FAILED((set->*read)(&items))) return E_FAIL;
  if (!items) return S_OK;
  int position = 0;
  for (const QORBaseUnknown_var& item : *items) {
    if (!item) continue;
    auto element = QORVar<Element>::CastTo(item.get());
    if (!element) continue;
    if (FAILED(list->Add(element.get(), position))) return E_FAIL;  // memory ran out
    ++position;
  }
  return S_OK;
}

// A new typed list of the set's objects, the kernel lists read in the order given. The caller's
// pointer must be null: a list passed in is released and the pointer nulled, with E_FAIL.
template <class Element, class List, class Create>
HRESULT MakeSetList(QORBaseUnknown* object, List** list, Create create, std::initializer_list<KernelListRead> reads) {
  if (!list) return E_FAIL;
  if (*list) {
    QORVar<List>::Adopt(std::exchange(*list, nullptr)).reset();
    return E_FAIL;
  }
  QORVar<List> made;
  if (FAILED(create(made.Out())) || !made) return E_FAIL;
  if (auto set = QORIDAKLightSet_var::CastTo(object)) {
    for (KernelListRead read : reads)
      if (FAILED(AddFromKernel<Element>(set.get(), read, made.get()))) return E_FAIL;
  }
  *list = made.Detach();
  return S_OK;
}

}  // namespace

QOREDAKSetLight::QOREDAKSetLight(QORBaseUnknown* object) : QORExtension(object) {}

QOREDAKSetLight::~QOREDAKSetLight() = default;

HRESULT QOREDAKSetLight::GetDAKs(QORIDAKList** list) try {
  // Annotations first, then the reference frames, each inserted from position 0: the reference
  // frames stand before the annotations. The reference frames are read even when the set has no
  // annotation.
  return MakeSetList<QORIDAKComponent>(GetExtendedObject(), list,
                                       [](QORIDAKList** made) { return QORCreateQORIDAKList(nullptr, made); },
                                       {&QORIDAKLightSet::GetDAKList, &QORIDAKLightSet::GetRefFrameList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetAllDAKs(QORIDAKList** list) { return GetDAKs(list); }

HRESULT QOREDAKSetLight::GetGeometries(QORIDAKGeometryList** list) try {
  return MakeSetList<QORIDAKComponent>(GetExtendedObject(), list, &QORCreateQORIDAKGeometryList,
                                       {&QORIDAKLightSet::GetCGList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetViews(QORIDAKViewList** list) try {
  return MakeSetList<QORIDAKView>(GetExtendedObject(), list,
                                  [](QORIDAKViewList** made) { return QORCreateQORIDAKViewList(nullptr, made); },
                                  {&QORIDAKLightSet::GetViewList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetCaptures(QORIKOVCaptureList** list) try {
  return MakeSetList<QORIKOVCapture>(GetExtendedObject(), list, &QORCreateQORIKOVCaptureList,
                                     {&QORIDAKLightSet::GetCaptureList});
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetCaptures(QORIDAKCaptureList** list) try {
  if (!list) return E_FAIL;
  if (*list) {
    QORIDAKCaptureList_var::Adopt(std::exchange(*list, nullptr)).reset();
    return E_FAIL;
  }
  QORIKOVCaptureList_var captures;
  if (FAILED(GetCaptures(captures.Out())) || !captures) return E_FAIL;
  return QORQueryInto(captures.get(), list);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetTTRS(QORITTRSList** list) try {
  if (!list) return E_FAIL;
  // A list given by the caller is filled: the set's TTRS go in front of what it holds.
  QORITTRSList_var target(*list);
  // No list can be made: nothing to fill, and the answer is S_OK with *list still null.
  if (!target && (FAILED(QORCreateQORITTRSList(nullptr, target.Out())) || !target)) return S_OK;
  if (auto set = ExtendedAs<QORIDAKLightSet>()) {
    if (FAILED(AddFromKernel<QORITTRS>(set.get(), &QORIDAKLightSet::GetTTRSList, target.get()))) return E_FAIL;
  }
  if (!*list) *list = target.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetParentStandardName(char16_t** name) try {
  if (!name) return E_FAIL;
  *name = nullptr;
  auto set = ExtendedAs<QORIDAKLightSet>();
  if (!set) return E_FAIL;
  return set->GetName(name);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetStandardName(char16_t** name) try {
  if (!name) return E_FAIL;
  *name = nullptr;
  auto set = ExtendedAs<QORIDAKLightSet>();
  if (!set) return E_FAIL;
  return set->GetStdName(name);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetActiveView(QORIDAKView** view) try {
  if (!view) return E_FAIL;
  *view = QORIDAKView_var(m_activeView).Detach();
  return *view ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::SetActiveView(QORIDAKView* view) try {
  if (!view) return E_FAIL;
  m_activeView = view;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetProduct(QORIProduct** product) try {
  if (!product) return E_FAIL;
  *product = nullptr;
  auto set = ExtendedAs<QORIDAKLightSet>();
  if (!set) return E_FAIL;
  QORBaseUnknown_var owner;
  if (FAILED(set->GetProduct(owner.Out())) || !owner) return E_FAIL;
  return SUCCEEDED(QORQueryInto(owner.get(), product)) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetSetType(unsigned int* type) try {
  if (!type) return E_FAIL;
  auto light = ExtendedAs<QORIDAKLightObject>();
  unsigned short code = 0;
  if (!light || FAILED(light->GetType(&code))) return E_FAIL;
  *type = code;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetSetKind(unsigned int* kind) try {
  if (!kind) return E_FAIL;
  *kind = kSetKindLight;
  QORUnicodeString uuid;
  if (auto light = ExtendedAs<QORIDAKLightObject>();
      light && SUCCEEDED(light->GetUUId(uuid)) && uuid.GetLengthInChar() > kShortUUIdLength)
    *kind = kSetKindIdentified;
  // The kind is written, yet the answer stays a failure: callers of the host rely on it.
  return E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetLightweightSaveFlag(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = 0;
  return S_OK;
}

HRESULT QOREDAKSetLight::ForwardToSetServices(int request, QORBaseUnknown* input, QORBaseUnknown** output) try {
  auto set = ExtendedAs<QORIDAKSet>();
  if (!set) return E_FAIL;
  QORIKOVSetServices_var services;
  if (FAILED(QORKOVInstantiateComponent(QORKOVSetServicesComponent, IID_QORIKOVSetServices, services.OutVoid())) ||
      !services)
    return E_FAIL;
  return services->ForwardToSetServices(set.get(), request, input, output);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetPart(QORIPrtPart** part) try {
  if (!part) return E_FAIL;
  *part = nullptr;
  HRESULT hr = S_OK;
  const auto specObject = QORQuery<QORISpecObject>(GetExtendedObject(), &hr);
  // An object that does not answer is reported as a missing pointer; one that answers null, as a null handler.
  QOR_ENSURE_POINTER(SUCCEEDED(hr), E_UNEXPECTED);
  if (!specObject) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  auto container = QORIPrtContainer_var::CastTo(specObject->GetFeatContainer().get());
  if (!container) return S_FALSE;  // no container, so no part: *part stays null
  auto prtPart = QORIPrtPart_var::CastTo(container->GetPart().get());
  if (!prtPart) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  return QORQueryInto(prtPart.get(), part);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetReferenceStandards(QORListValQORUnicodeString& standards) try {
  auto set = ExtendedAs<QORIDAKLightSet>();
  if (!set) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QORListValQORBaseUnknown_var items;
  QOR_ENSURE_TRUE(SUCCEEDED(set->GetReferenceStandards(items)), E_UNEXPECTED);
  QORDAKReferenceStandards::ForEach(
      items, [&standards](const QORUnicodeString& code, const QORUnicodeString& year, const QORUnicodeString& title) {
        // In the standard's own order: code, year, title.
        standards.Append(code);
        standards.Append(year);
        standards.Append(title);
      });
  // Readers take the texts three by three.
  QOR_ENSURE_TRUE(standards.Size() % 3 == 0, E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetContextType(unsigned int* type) try {
  if (!type) return E_FAIL;
  // Callers read the value whatever the kernel answered: 0 stands for "not set".
  *type = 0;
  auto set = ExtendedAs<QORIDAKLightSet>();
  if (!set) return E_FAIL;
  unsigned int value = 0;
  if (SUCCEEDED(set->GetContextType(&value))) *type = value;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::SetContextType(unsigned int type) try {
  auto set = ExtendedAs<QORIDAKLightSet>();
  if (!set) return E_FAIL;
  return SUCCEEDED(set->SetContextType(type)) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::GetSpecificationType(int* type) try {
  QOR_ENSURE_POINTER(type, E_UNEXPECTED);
  HRESULT hr = S_OK;
  const auto set = QORQuery<QORIDAKLightSet>(GetExtendedObject(), &hr);
  QOR_ENSURE_TRUE(SUCCEEDED(hr), E_UNEXPECTED);
  if (!set) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  int value = 0;
  QOR_ENSURE_TRUE(SUCCEEDED(set->GetSpecificationType(&value)), E_UNEXPECTED);
  *type = value;
  return S_QOR_DONE;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSetLight::DAKSetOperation1() { return S_OK; }

HRESULT QOREDAKSetLight::Operation9() { return S_QOR_DONE; }
