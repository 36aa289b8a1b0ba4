// The loading half of the services object: the light sets of a lightweight document for the host,
// per product instance or, without a product structure, the document's own, with the dispatch on
// the version of the document's annotation container.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "QORDAKLightServices.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKLightModelHandler.h"
#include "annotations/QORIDAKList.h"
#include "framework/QORAssert.h"
#include "framework/QORGetEnv.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "objectmodeler/QORDocument.h"
#include "product/PrdGiveDocRootProduct.h"
#include "visualization/QORIQVRDocument.h"
#include "visualization/QORQVRContainer.h"

namespace {

constexpr const char* kAnnotationContainer = "G1G2_HBQ";
constexpr const char* kNoZipVariable = "ANNOTATIONS_NO_QVR_ZIPPED";

// Container versions: below the first, the legacy light-model document; from it the plain stream;
// from the second the compressed one for a document without root product; from the third the
// compressed one for product instances too.
constexpr std::uint32_t kPlainStreamVersion = 51500;
constexpr std::uint32_t kCompressedDocumentVersion = 51600;
constexpr std::uint32_t kCompressedInstanceVersion = 51700;

// Read at each dispatch, and only for containers of the stream versions.
bool IsNoZipSet(std::uint32_t version) { return version >= kPlainStreamVersion && QORGetEnv(kNoZipVariable); }

}  // namespace

HRESULT QORDAKLightServices::GetDAKLightModel(QORDocument* document, QORIDAKList** list, unsigned char load,
                                              QORRawCollPV* instances, QORListValQORUnicodeString* names) try {
  QOR_ENSURE_POINTER(document && list && *list && instances && names, E_UNEXPECTED);
  QORDocument* current = GetCurrentDocument();
  const QORIProduct_var root = current ? PrdGiveDocRootProduct(current) : QORIProduct_var();
  if (!current || !root) {
    if (load) CreateDAKLightModel(document, list);
    return S_OK;
  }
  const QORUnicodeString name = GetDocName(document);
  QOR_ENSURE_TRUE(instances->Size() == names->Size(), E_UNEXPECTED);

  std::vector<int> handled;
  // Room for every instance first: a set in the caller's list always has its instance taken out.
  handled.reserve(static_cast<std::size_t>(instances->Size()));
  bool loadedInCall = false;
  QORUnicodeString stream;
  for (int i = 1; i <= instances->Size(); ++i) {
    if (!((*names)[i] == name)) continue;
    auto* item = static_cast<QORBaseUnknown*>((*instances)[i]);
    if (!item) {
      QOR_REPORT_POINTER();
      continue;
    }
    QORBaseUnknown_var instance(item);
    QORIDAKLightSet_var set;
    unsigned char found = 0;
    if (FAILED(GetLightSetHandleFromPrdInst(instance, set.Out(), found))) {
      QOR_REPORT_BOOL();
      continue;
    }
    if (!found && load) {
      QORIProductRep_var representation = QORQuery<QORIProductRep>(item);
      if (!representation) {
        QOR_REPORT_NULL_HANDLER();
        continue;
      }
      // Once the document was loaded in this call, its further instances are left alone.
      if (loadedInCall) continue;
      QORIProduct_var product = QORQuery<QORIProduct>(item);
      if (!product) {
        QOR_REPORT_NULL_HANDLER();
        continue;
      }
      if (FAILED(LoadLightSetHandleFromPrdInst(product, representation, current, document, set.Out(), stream, found))) {
        QOR_REPORT_BOOL();
        continue;
      }
      loadedInCall = true;
    }
    if (!found || !set) continue;

    // A refused query and one that succeeded with nothing are told apart.
    HRESULT queried = S_OK;
    auto component = QORQuery<QORIDAKComponent>(set.get(), &queried);
    if (FAILED(queried)) {
      QOR_REPORT_BOOL();
      continue;
    }
    if (!component) {
      QOR_REPORT_POINTER();
      continue;
    }
    // An instance leaves the lists only when its set is in the caller's list.
    if (FAILED((*list)->Add(component, (*list)->Count()))) {
      QOR_REPORT_BOOL();
      continue;
    }
    handled.push_back(i);
  }

  std::sort(handled.begin(), handled.end());
  for (auto it = handled.rbegin(); it != handled.rend(); ++it) {
    instances->RemovePosition(*it);
    names->RemovePosition(*it);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightServices::CreateDAKLightModel(QORDocument* document, QORIDAKList** list) {
  if (!document || !list || !*list) return E_FAIL;
  auto qvrDocument = QORQuery<QORIQVRDocument>(document);
  if (!qvrDocument) return E_FAIL;
  std::unique_ptr<QORQVRContainer> container;
  if (FAILED(qvrDocument->GetContainer(kAnnotationContainer, container)) || !container) return E_FAIL;

  const std::uint32_t version = container->GetVersion();
  // As for an instance: a set read while memory ran out is no set.
  const QORMemoryFailureWatch watch;
  QORIDAKLightSet_var set;
  if (version >= kCompressedDocumentVersion) {
    QORUnicodeString stream;
    NewGenerateWithNewParser(QORBaseUnknown_var(), document, container.get(), set.Out(), stream);
  } else if (IsNoZipSet(version)) {
    GenerateWithNewParser(QORIProductRep_var(), document, container.get(), set.Out());
  }
  // Below the stream versions a document without root product loads nothing.

  HRESULT result = E_FAIL;
  if (set && !watch.Seen()) {
    if (auto component = QORQuery<QORIDAKComponent>(set.get())) result = (*list)->Add(component, (*list)->Count());
  }
  return result;
}

HRESULT QORDAKLightServices::GetLightSetHandleFromPrdInst(QORBaseUnknown_var& instance, QORIDAKLightSet** set,
                                                          unsigned char& found) try {
  if (!instance) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_POINTER(set, E_UNEXPECTED);
  *set = nullptr;
  found = 0;
  HRESULT queried = S_OK;
  auto handler = QORQuery<QORIDAKLightModelHandler>(instance.get(), &queried);
  if (FAILED(queried)) return S_OK;
  QOR_ENSURE_POINTER(handler, E_UNEXPECTED);
  QORBaseUnknown_var object;
  if (FAILED(handler->GetLightModel(object.Out()))) return S_OK;
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  auto held = QORQuery<QORIDAKLightSet>(object.get(), &queried);
  QOR_ENSURE_TRUE(SUCCEEDED(queried), E_UNEXPECTED);
  QOR_ENSURE_POINTER(held, E_UNEXPECTED);
  found = 1;
  *set = held.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

HRESULT QORDAKLightServices::LoadLightSetHandleFromPrdInst(QORIProduct_var& product, QORIProductRep_var& representation,
                                                           QORDocument* current, QORDocument* document,
                                                           QORIDAKLightSet** set, QORUnicodeString& stream,
                                                           unsigned char& loaded) try {
  if (!product || !representation) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_POINTER(current && document && set, E_UNEXPECTED);
  *set = nullptr;
  loaded = 0;
  // The readers go on past what fails in them; memory that ran out on the way may leave a set that
  // lacks what the document holds, which is not shown but reported as a load that failed.
  const QORMemoryFailureWatch watch;

  QORIDAKLightSet_var made;
  auto qvrDocument = QORQuery<QORIQVRDocument>(document);
  std::unique_ptr<QORQVRContainer> container;
  if (qvrDocument) qvrDocument->GetContainer(kAnnotationContainer, container);
  if (container) {
    // Only the set a reader leaves counts; its result is not looked at.
    const std::uint32_t version = container->GetVersion();
    if (version < kPlainStreamVersion) {
      GenerateWithOldParser(representation, document, container.get(), made.Out());
    } else if (version < kCompressedInstanceVersion || IsNoZipSet(version)) {
      GenerateWithNewParser(representation, document, container.get(), made.Out());
    } else {
      NewGenerateWithNewParser(QORBaseUnknown_var(representation), document, container.get(), made.Out(), stream);
    }
    container.reset();
  } else {
    // No annotation container: the stream held by the reference product's handler.
    QORUnicodeString text;
    QORIProduct_var reference;
    if (SUCCEEDED(product->GetReferenceProduct(reference.Out())) && reference) {
      if (auto handler = QORQuery<QORIDAKLightModelHandler>(reference.get())) handler->GetStream(text);
    }
    auto base = QORQuery<QORBaseUnknown>(representation.get());
    if (!text.IsEmpty() && base) {
      QORDAKLightParserUtil parser;
      QORIDAKLightSet* parsed = nullptr;
      HRESULT result = parser.GenerateLightModelFromBase(text, base, parsed, 1, nullptr, 0, 0);
      if (result < 0) {
        // The retry starts from nothing: a set the first attempt left is dropped, not refilled.
        auto dropped = QORIDAKLightSet_var::Adopt(std::exchange(parsed, nullptr));
        result = parser.GenerateLightModelFromBase(text, base, parsed, 0, nullptr, 0, 0);
      }
      made = QORIDAKLightSet_var::Adopt(parsed);
      if (result < 0) made = nullptr;
    }
  }
  qvrDocument = nullptr;
  if (!made) return S_OK;
  if (watch.Seen()) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }

  QORBaseUnknown_var owner(representation);
  QOR_ENSURE_TRUE(SUCCEEDED(AddRepVisuProvider(owner, current, made)), E_UNEXPECTED);
  loaded = 1;
  *set = made.Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}
