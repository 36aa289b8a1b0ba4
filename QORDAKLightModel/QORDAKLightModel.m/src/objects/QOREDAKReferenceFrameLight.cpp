#include "QOREDAKReferenceFrameLight.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKSet.h"
#include "framework/QORAssert.h"
#include "framework/QORMallocPtr.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "lightkernel/QORLightRawList.h"
#include "ttrs/QORITTRSList.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKReferenceFrameLight, QORTypeOfClass::CodeExtension, "QORDAKLightRefFrame")
QOR_LTIE(QORIDAKAssociatedBasicDim, QOREDAKReferenceFrameLight)
QOR_LTIE(QORIDAK, QOREDAKReferenceFrameLight)
QOR_LTIE(QORIDAKComponent, QOREDAKReferenceFrameLight)
QOR_LTIE(QORIDAKReferenceFrame, QOREDAKReferenceFrameLight)

namespace {

// Where the URL part of an attribute string begins; a label never holds it.
constexpr std::u16string_view kURLSeparator = u"#x&";

// [from, to) of the text, or [from, end) cut at the URL part when `to` is npos.
std::u16string_view Label(std::u16string_view text, std::size_t from, std::size_t to = std::u16string_view::npos) {
  if (from > text.size()) return {};
  std::u16string_view label = text.substr(from, to == std::u16string_view::npos ? to : to - from);
  if (to == std::u16string_view::npos) label = label.substr(0, label.find(kURLSeparator));
  return label;
}

// A new zero-terminated copy (malloc, freed by the caller), or null when memory runs out.
char16_t* NewText(std::u16string_view label) {
  auto* copy = static_cast<char16_t*>(std::malloc((label.size() + 1) * sizeof(char16_t)));
  if (!copy) return nullptr;
  label.copy(copy, label.size());
  copy[label.size()] = u'\0';
  return copy;
}

// Adds each item of a kernel list that answers QORIDAKComponent at `position`, `position` + 1, ...
// False when memory runs out.
bool AddComponents(const QORLightRawList& items, QORIDAKList* list, int position) {
  for (const QORBaseUnknown_var& item : items) {
    if (!item) continue;
    auto component = QORQuery<QORIDAKComponent>(item.get());
    if (!component) continue;
    if (FAILED(list->Add(component, position))) return false;
    ++position;
  }
  return true;
}

}  // namespace

HRESULT QOREDAKReferenceFrameLight::GetTTRS(QORITTRSList** list) try {
  if (!list) return E_FAIL;
  // A list made here answers 0, one passed in E_FAIL (filled all the same).
  HRESULT result = E_FAIL;
  if (!*list) {
    result = QORCreateQORITTRSList(list);
    if (!*list) return FAILED(result) ? result : E_FAIL;
    result = S_OK;
  }
  int position = (*list)->Count();
  auto frame = ExtendedAs<QORIDAKLightRefFrame>();
  auto light = ExtendedAs<QORIDAKLightObject>();
  if (!frame || !light) return result;
  QORIDAKLightSet_var set;
  if (FAILED(light->GetLightSet(set.Out())) || !set) return result;
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  if (!lookup) return result;
  QORRawCollint* ids = nullptr;
  if (FAILED(frame->GetTTRSLinkIds(&ids))) return result;
  const std::unique_ptr<QORRawCollint> owned(ids);
  if (!owned) return result;
  for (int id : *owned) {
    QORBaseUnknown_var object;
    if (FAILED(lookup->GetLightObject(id, QORIDAKLightSetLookup::KindTTRS, object.Out())) || !object) continue;
    auto ttrs = QORQuery<QORITTRS>(object.get());
    if (!ttrs) continue;
    if (FAILED((*list)->Add(ttrs, position))) return E_FAIL;  // memory ran out
    ++position;
  }
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKReferenceFrameLight::GetSet(QORIDAKSet** set) try {
  if (!set) return E_FAIL;
  *set = nullptr;
  auto light = ExtendedAs<QORIDAKLightObject>();
  if (!light) return E_FAIL;
  QORIDAKLightSet_var lightSet;
  if (FAILED(light->GetLightSet(lightSet.Out())) || !lightSet) return E_FAIL;
  return lightSet->QueryInterface(IID_QORIDAKSet, reinterpret_cast<void**>(set));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKReferenceFrameLight::GetDatumLabels(char16_t** label1, char16_t** label2, char16_t** label3) try {
  if (!label1 || !label2 || !label3) return E_FAIL;
  auto frame = ExtendedAs<QORIDAKLightRefFrame>();
  if (!frame) return E_FAIL;
  char16_t* raw = nullptr;
  if (FAILED(frame->GetAttributes(&raw)) || !raw) return E_FAIL;
  const QORMallocPtr<char16_t> attributes(raw);
  const std::u16string_view text(attributes.get());

  std::u16string_view labels[3];
  int written = 0;
  const std::size_t p = text.find(u';');
  if (p != std::u16string_view::npos && p > 0) {
    labels[0] = Label(text, 0, p);
    const std::size_t q = text.find(u';', p + 1);
    // With one ";" only, the secondary label runs to the end and the tertiary one is empty.
    labels[1] = Label(text, p + 1, q);
    labels[2] = q == std::u16string_view::npos ? std::u16string_view() : Label(text, q + 1);
    written = 3;
  } else {
    const std::size_t r = text.find(u'^');
    if (r == std::u16string_view::npos || r == 0) {
      labels[0] = Label(text, 0);
      written = 1;
    } else if (const std::size_t s = text.find(u'^', r + 1); s != std::u16string_view::npos) {
      labels[0] = Label(text, s + 1);
      written = 1;
    }
  }

  char16_t** outputs[3] = {label1, label2, label3};
  QORMallocPtr<char16_t> copies[3];
  for (int i = 0; i < written; ++i) {
    copies[i].reset(NewText(labels[i]));
    if (!copies[i]) return E_FAIL;  // the copies made so far go with the holders
  }
  for (int i = 0; i < written; ++i) *outputs[i] = copies[i].release();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKReferenceFrameLight::GetDatums(QORIDAKList** list) try {
  if (!list) return E_FAIL;
  auto frame = ExtendedAs<QORIDAKLightRefFrame>();
  if (!frame) return E_FAIL;
  const QORLightRawList* datums = nullptr;
  if (FAILED(frame->GetAllDatumsSimple(&datums))) return E_FAIL;
  // A list of the caller's is left as it is.
  if (*list) return E_FAIL;
  QORIDAKList_var made;
  const HRESULT result = QORCreateQORIDAKList(made.Out());
  if (FAILED(result) || !made) return FAILED(result) ? result : E_FAIL;
  if (datums && !AddComponents(*datums, made.get(), 0)) return E_FAIL;  // memory ran out
  *list = made.Detach();
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKReferenceFrameLight::SetAxisSystem(const QORITTRS_var& /*ttrs*/) { return E_NOTIMPL; }

HRESULT QOREDAKReferenceFrameLight::GetAxisSystem(QORBaseUnknown_var& ttrs) try {
  auto frame = ExtendedAs<QORIDAKLightRefFrame>();
  QOR_ENSURE_POINTER(frame, E_UNEXPECTED);
  QOR_ENSURE_TRUE(SUCCEEDED(frame->GetAxisSystemTTRS(ttrs)), E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKReferenceFrameLight::GetBasicDims(QORIDAKList** list) try {
  if (!list) return E_FAIL;
  const bool passed = *list != nullptr;
  HRESULT made = S_OK;
  if (!passed) {
    made = QORCreateQORIDAKList(list);
    if (!*list) return FAILED(made) ? made : E_FAIL;
  }
  const int count = (*list)->Count();
  auto frame = ExtendedAs<QORIDAKLightRefFrame>();
  if (!frame) return S_OK;
  const QORLightRawList* dimensions = nullptr;
  // An unreadable frame is a failure (the list stays the caller's), not a frame without dimensions.
  if (FAILED(frame->GetBasicDim(&dimensions))) return E_FAIL;
  if (!dimensions || dimensions->Count() < 1) return S_OK;
  return AddComponents(*dimensions, *list, count) ? S_OK : E_FAIL;  // E_FAIL: memory ran out
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
