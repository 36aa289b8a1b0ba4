/*
 * Turns creation requests on a light container into calls on the container's kernel factory, which
 * it reaches through ExtendedAs. CreateDAKLightObject looks the (family, type) pair up in a static
 * table, hands the work to one of three builders and then applies the linked items;
 * CreateDAKLightSet classifies the owner first and then takes the container route or the product
 * route. The static helpers read positions and UUIds from the set's current lists, so an object
 * has to be in its set before its position can be found. The interface operations let no exception
 * out: they answer E_FAIL instead.
 */
#include "QOREDAKLightModelFactoryAdvanced.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "QOREDAKLightTextContent.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKCapture.h"
#include "annotations/QORIDAKEdgeOfUndefinedShape.h"
#include "annotations/QORIDAKLightModelHandler.h"
#include "annotations/QORIDAKLightSetOwner.h"
#include "annotations/QORIDAKTextContent.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIKOVResultSet.h"
#include "annotations/QORIKOVServicesContainers.h"
#include "framework/QORAssert.h"
#include "framework/QORFillDictionary.h"
#include "lightkernel/QORIDAKLightCG.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightFake.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightModelFactory.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightTTRS.h"
#include "lightkernel/QORIDAKLightView.h"
#include "mechanical/QORIPrtPart.h"
#include "objectmodeler/QORDocument.h"
#include "objectmodeler/QORILinkableObject.h"
#include "product/QORIProduct.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightModelFactoryAdvanced, QORTypeOfClass::DataExtension, "QORDAKLightContainer")
QOR_LTIE(QORIDAKLightModelFactoryAdvanced, QOREDAKLightModelFactoryAdvanced)

namespace {

// What the factory makes of a (family, type) pair.
enum class Builder { Annotation, Capture, View };

// The identifiers are held as pointers but compared by value in FindRow, so a caller may pass its
// own copy of an identifier.
struct FactoryRow {
  const IID* family;
  std::vector<const IID*> types;
  Builder builder;
  bool gdtPlanes;  // whether the auxiliary-feature items reach the annotation builder
};

// The pairs the factory makes, families in the order they are compared.
const std::vector<FactoryRow>& FactoryRows() {
  // Built on the first call and kept from then on. FindRow returns pointers into this vector, so
  // it must not change after it is built. The non-semantic family has two rows, because its
  // capture type goes to another builder than its annotation types.
  static const std::vector<FactoryRow> rows = {
      {&IID_QORIDAKDatum, {&IID_QORIDAKDatumSimple, &IID_QORIDAKDatumTarget}, Builder::Annotation, false},
      {&IID_QORIDAKDimension,
       {&IID_QORIDAKLinearDimension, &IID_QORIDAKAngularDimension, &IID_QORIDAKChamferDimension, &IID_QORIDAKBasicDim,
        &IID_QORIDAKOrientedLinearDimension, &IID_QORIDAKOrientedAngularDimension},
       Builder::Annotation,
       false},
      {&IID_QORIDAKForm,
       {&IID_QORIDAKStraightness, &IID_QORIDAKFlatness, &IID_QORIDAKCircularity, &IID_QORIDAKCylindricity,
        &IID_QORIDAKProfileOfAnyLine, &IID_QORIDAKProfileOfASurface},
       Builder::Annotation,
       true},
      {&IID_QORIDAKOrientation,
       {&IID_QORIDAKParallelism, &IID_QORIDAKPerpendicularity, &IID_QORIDAKAngularity},
       Builder::Annotation,
       true},
      {&IID_QORIDAKPosition,
       {&IID_QORIDAKTruePosition, &IID_QORIDAKConcentricity, &IID_QORIDAKSymmetry, &IID_QORIDAKPositionOfAnyLine,
        &IID_QORIDAKPositionOfASurface},
       Builder::Annotation,
       true},
      {&IID_QORIDAKRunOut, {&IID_QORIDAKTotalRunOut, &IID_QORIDAKCircularRunOut}, Builder::Annotation, true},
      {&IID_QORIDAKNonSemantic,
       {&IID_QORIDAKNonSemanticType35, &IID_QORIDAKNonSemanticType3, &IID_QORIDAKNonSemanticType4,
        &IID_QORIDAKNonSemanticDimension, &IID_QORIDAKNonSemanticType36, &IID_QORIDAKEdgeOfUndefinedShape,
        &IID_QORIDAKTransitionSpecification, &IID_QORIDAKRoughness, &IID_QORIDAKNonSemanticType31, &IID_QORIDAKText,
        &IID_QORIDAKFlagNote, &IID_QORIDAKNoa},
       Builder::Annotation,
       false},
      {&IID_QORIDAKNonSemantic, {&IID_QORIDAKCapture}, Builder::Capture, false},
      {&IID_QORIDAKRestrictedArea, {&IID_QORIDAKRestrictedArea}, Builder::Annotation, false},
      {&IID_QORIDAKView, {&IID_QORIDAKView}, Builder::View, false},
  };
  return rows;
}

// The row of the pair: the first of the family's rows that accepts the type; null when the family
// is not known or accepts no such type.
const FactoryRow* FindRow(const IID* family, const IID* type) {
  // A matching family alone does not end the search. For the non-semantic family with the capture
  // type, the seventh row matches the family but none of its types, and the loop goes on to the
  // eighth row, which accepts the pair.
  for (const FactoryRow& row : FactoryRows()) {
    if (!QOREDAKLightModelFactoryAdvanced::IsSameGUID(family, row.family)) continue;
    for (const IID* accepted : row.types)
      if (QOREDAKLightModelFactoryAdvanced::IsSameGUID(type, accepted)) return &row;
  }
  return nullptr;
}

// The object asked for QORBaseUnknown into an out-pointer: the result of that request.
HRESULT HandOut(QORBaseUnknown* object, QORBaseUnknown** out) {
  *out = nullptr;
  // A null object leaves *out null. On success the caller holds a reference of its own, so the
  // smart pointer of the calling code can let go of its one at the end of its scope.
  if (!object) return E_FAIL;
  return QORQueryInto(object, out);
}

// The set's list of the object's kind, found by the first kernel interface the object answers.
HRESULT ListOfKind(QORIDAKLightSet* set, QORBaseUnknown* object, const QORLightRawList** list) {
  // The order of the tests decides for an object that answers several of these interfaces. An
  // object that answers none of them is looked for in the DAK list, which makes the last line the
  // fallback too.
  if (QORQuery<QORIDAKLightView>(object)) return set->GetViewList(list);
  if (QORQuery<QORIDAKLightTTRS>(object)) return set->GetTTRSList(list);
  if (QORQuery<QORIDAKLightRefFrame>(object)) return set->GetRefFrameList(list);
  if (QORQuery<QORIDAKLightCG>(object)) return set->GetCGList(list);
  if (QORQuery<QORIDAKLightCapture>(object)) return set->GetCaptureList(list);
  if (QORQuery<QORIDAKLightFake>(object)) return set->GetFakeList(list);
  return set->GetDAKList(list);
}

// The decimal UUIds above 0 of the objects of every list of the set.
std::vector<int> NumericUUIds(QORIDAKLightSet* set) {
  using ListRead = HRESULT (QORIDAKLightSet::*)(const QORLightRawList**);
  // The numbers come in list order and may repeat; GetNewUUId sorts them before use.
  std::vector<int> numbers;
  // All seven lists are read because one numbering runs through every kind: a view with UUId 5
  // keeps a new annotation from getting 5.
  for (ListRead read : {&QORIDAKLightSet::GetDAKList, &QORIDAKLightSet::GetViewList, &QORIDAKLightSet::GetTTRSList,
                        &QORIDAKLightSet::GetRefFrameList, &QORIDAKLightSet::GetCGList,
                        &QORIDAKLightSet::GetCaptureList, &QORIDAKLightSet::GetFakeList}) {
    const QORLightRawList* list = nullptr;
    // A list that the set does not give adds no numbers and does not stop the reading of the
    // others.
    if (FAILED((set->*read)(&list)) || !list) continue;
    for (const QORBaseUnknown_var& item : *list) {
      auto light = item ? QORQuery<QORIDAKLightObject>(item.get()) : QORIDAKLightObject_var();
      QORUnicodeString text;
      int number = 0;
      // A UUId such as "0" or "-3" is left out by the test for a number above 0, so the gap search
      // in GetNewUUId can start from 1.
      if (light && SUCCEEDED(light->GetUUId(text)) && text.ConvertToNum(&number) && number > 0)
        numbers.push_back(number);
    }
  }
  return numbers;
}

}  // namespace

QOREDAKLightModelFactoryAdvanced::QOREDAKLightModelFactoryAdvanced(QORBaseUnknown* object) : QORExtension(object) {}

QOREDAKLightModelFactoryAdvanced::~QOREDAKLightModelFactoryAdvanced() = default;

// --- Shared operations ------------------------------------------------------------------------------

bool QOREDAKLightModelFactoryAdvanced::IsSameGUID(const IID* first, const IID* second) noexcept {
  // The values are compared, not the addresses. Two null pointers do not count as the same
  // identifier.
  return first && second && *first == *second;
}

QORBaseUnknown_var QOREDAKLightModelFactoryAdvanced::GetBaseUnknownVar(QORBaseUnknown* object) {
  if (!object) return nullptr;
  HRESULT hr = S_OK;  // asked of the object itself: null when it does not answer
  return QORQuery<QORBaseUnknown>(object, &hr);
}

int QOREDAKLightModelFactoryAdvanced::GetLightObjectIndex(QORIDAKLightSet* set, QORBaseUnknown* object) {
  QOR_ENSURE_POINTER(set && object, 0);
  // Items are matched with IsEqual on the object's QORBaseUnknown and not by address, since the
  // caller may hold the object through another of its interfaces.
  const QORBaseUnknown_var base = GetBaseUnknownVar(object);
  if (!base) {
    QOR_REPORT_NULL_HANDLER();
    return 0;
  }
  const QORLightRawList* list = nullptr;
  QOR_ENSURE_POINTER(SUCCEEDED(ListOfKind(set, object, &list)) && list, 0);
  int position = 0;
  // Null entries are counted as well, so the result is the true place in the list: in a list of A,
  // null, B the object B answers 3.
  for (const QORBaseUnknown_var& item : *list) {
    ++position;
    if (item && base->IsEqual(item.get())) return position;
  }
  return 0;
}

HRESULT QOREDAKLightModelFactoryAdvanced::GUIDToHexaString(const IID& iid, QORUnicodeString& text) {
  // The framework's text of the identifier, its digits kept in order, lower case.
  std::string digits;
  // Keeping only hexadecimal digits drops braces and dashes wherever the framework puts them:
  // "{0A-1B}" would become "0a1b". The casts to unsigned char are needed because the character
  // functions are undefined for negative values.
  for (const char c : QORIIDToString(iid))
    if (std::isxdigit(static_cast<unsigned char>(c)))
      digits += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  text = QORUnicodeString(digits.c_str());
  return S_OK;
}

// The number is not reserved. Until it is stored on an object of the set, a second call answers
// the same number, so a caller must set it before asking for the next.
HRESULT QOREDAKLightModelFactoryAdvanced::GetNewUUId(QORIDAKLightSet* set, QORUnicodeString& uuid) {
  if (!set) return E_FAIL;
  std::vector<int> numbers = NumericUUIds(set);
  std::sort(numbers.begin(), numbers.end());
  int next = 1;
  // UUIds 2, 7 and 3 give 8, and the gaps stay unused. The test against INT_MAX comes before the
  // addition because adding 1 to it would overflow, which is undefined for an int.
  if (!numbers.empty() && numbers.back() < INT_MAX) {
    next = numbers.back() + 1;
  } else {
    // No number above the largest: the first gap from 1 on (there is one, the numbers being fewer
    // than the ints).
    for (const int used : numbers) {
      // This relies on the sorted order. For 1, 2, 2, 4 and INT_MAX, next goes from 1 to 2 to 3;
      // the second 2 is below next and passes without effect, and 4 is above it and ends the loop
      // with 3. Without any numbers the loop does not run and the answer is 1.
      if (used > next) break;
      if (used == next) ++next;
    }
  }
  uuid = QORUnicodeString::FromNum(next);
  return S_OK;
}

// --- Interface operations ---------------------------------------------------------------------------

HRESULT QOREDAKLightModelFactoryAdvanced::CreateDAKLightSet(QORBaseUnknown* owner, QORBaseUnknown** set) try {
  if (set) *set = nullptr;
  if (!owner || !set) return E_FAIL;
  if (!QORQuery<QORIDAKLightSetOwner>(owner)) return E_FAIL;

  Context context = ContextUnknown;
  // An owner with a handler is judged by its implementation. A kind of ASMPRODUCT needs a
  // QORProduct document as well, or the context stays unknown; it does not fall back to the
  // handler context. An owner with a handler is never tried as a part, because the part test is on
  // the other branch.
  if (QORQuery<QORIDAKLightModelHandler>(owner)) {
    QORBaseUnknown* impl = owner->GetImpl();
    if (impl && impl->IsAKindOf("ASMPRODUCT")) {
      auto linkable = QORQuery<QORILinkableObject>(owner);
      QORDocument* document = linkable ? linkable->GetDocument() : nullptr;
      if (document && document->IsAKindOf("QORProduct")) context = ContextProductInstance;
    } else if (impl) {
      context = ContextHandler;
    }
  } else if (QORQuery<QORIPrtPart>(owner)) {
    context = ContextPart;
  }
  if (context == ContextUnknown) return E_FAIL;
  // Stored before the set is made, so GetContext tells the kind of the last recognised owner even
  // when the making of its set then fails.
  m_context = context;

  // Only a handler's set comes from the kernel factory of this container. The other two contexts
  // need a product and go through the services of containers.
  if (context != ContextHandler) return CreateSetOfProduct(owner, context, set);
  auto factory = ExtendedAs<QORIDAKLightModelFactory>();
  QORIDAKLightSet_var made;
  if (!factory || FAILED(factory->CreateLightSet(made.Out(), owner)) || !made) return E_FAIL;
  return HandOut(made.get(), set);
} catch (...) {
  // Whatever was thrown is noted as a memory failure, and the caller sees only the failed result.
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelFactoryAdvanced::CreateSetOfProduct(QORBaseUnknown* owner, Context context,
                                                             QORBaseUnknown** set) {
  QORIProduct_var product;
  // A part leads to its product through GetProduct, while a product instance is asked for the
  // product interface directly. Both ways end in the null test below, so no service is created and
  // no result set is made for an owner without a product.
  if (context == ContextPart) {
    auto part = QORQuery<QORIPrtPart>(owner);
    const QORBaseUnknown_var partProduct = part ? part->GetProduct() : QORBaseUnknown_var();
    if (partProduct) product = QORQuery<QORIProduct>(partProduct.get());
  } else {
    product = QORQuery<QORIProduct>(owner);
  }
  if (!product) return E_FAIL;

  QORIKOVServicesContainers_var services;
  if (FAILED(QORInstantiateComponent("QOREDAKServicesContainers", IID_QORIKOVServicesContainers, services.OutVoid())) ||
      !services)
    return E_FAIL;
  QORBaseUnknown_var resultSet;
  if (FAILED(services->CreateResultSet(product, 0, resultSet.Out(), QORUnicodeString(), 0)) || !resultSet)
    return E_FAIL;
  const HRESULT hr = HandOut(resultSet.get(), set);
  // The flag is set only on a result set that was handed out. Marking does not change the result:
  // an object that does not answer QORIKOVResultSet is still returned.
  if (SUCCEEDED(hr)) {
    if (auto marked = QORQuery<QORIKOVResultSet>(resultSet.get())) {
      const bool isResultSet = true;
      marked->SetResultSetFlag(&isResultSet);
    }
  }
  return hr;
}

HRESULT QOREDAKLightModelFactoryAdvanced::CreateDAKLightObject(
    QORBaseUnknown* set, QORBaseUnknown** object, const IID* family, const IID* type, QORRep_ptr representation,
    const QORRawCollPV* geometryPaths, const QORLightRawList* linked, const QORUnicodeString* alias,
    const QORUnicodeString* text, const QORUnicodeString* noaName, const double* toleranceValue,
    const QORRawCollPV* cameraOrProfile, const QORMathPlane* plane, const QORRawCollPV* hiddenBodies,
    const QORRawCollPV* visibleBodies, const QORLightRawList* geometries, const QORLightRawList* gdtPlanes) try {
  // This has to come before anything that can throw. The catch block releases what *object holds,
  // and a value left there by the caller would be released by mistake.
  if (object) *object = nullptr;
  if (!set || !object || !family || !type) return E_FAIL;
  // An object whose making met memory that ran out may lack something: it stays in its set, and
  // the caller is told that it is not whole.
  const QORMemoryFailureWatch watch;
  auto factory = ExtendedAs<QORIDAKLightModelFactory>();
  auto lightSet = QORQuery<QORIDAKLightSet>(set);
  if (!factory || !lightSet) return E_FAIL;
  // The pair is checked before any kernel creation, so an unknown pair adds nothing to the set.
  const FactoryRow* row = FindRow(family, type);
  if (!row) return E_FAIL;

  switch (row->builder) {
    case Builder::Capture: {
      QORIDAKLightCapture_var capture;
      if (FAILED(CreateDAKLightCapture(factory, lightSet, capture.Out(), family, type, std::move(representation), alias,
                                       cameraOrProfile, text, hiddenBodies, visibleBodies)) ||
          !capture)
        return E_FAIL;
      // A null list and an empty one differ here: null leaves the four lists unmade, while an
      // empty list still makes them and adds nothing.
      if (linked) {
        // Given what it shows, the capture has its four lists, also those of no item (as a full
        // capture has).
        capture->InitDAKs();
        capture->InitDAKViews();
        capture->InitDAKCGs();
        capture->InitDAKCaptures();
        // The result is not passed on, so a capture that refused one of the items is still handed
        // out.
        FillDAKLightCapture(capture, linked);
      }
      // The watch is asked before HandOut, so that *object is still null when the answer is
      // E_FAIL.
      return watch.Seen() ? E_FAIL : HandOut(capture.get(), object);
    }
    case Builder::View: {
      QORIDAKLightView_var view;
      if (FAILED(CreateDAKLightView(factory, lightSet, view.Out(), family, type, std::move(representation), alias,
                                    cameraOrProfile, plane)) ||
          !view)
        return E_FAIL;
      if (linked) {
        // The list is made before the first AddDAK and also when there are no items to add. Null
        // items are skipped.
        view->InitDAKList();
        for (const QORBaseUnknown_var& item : *linked)
          if (item) view->AddDAK(item.get());
      }
      return watch.Seen() ? E_FAIL : HandOut(view.get(), object);
    }
    case Builder::Annotation:
      break;
  }

  // The row's flag filters the auxiliary-feature items: form, orientation, position and run-out
  // rows pass them on, while a datum or a dimension gets null whatever the caller gave.
  HRESULT hr = CreateDAKLightModelWithTTRS(factory, lightSet, object, family, type, std::move(representation),
                                           geometryPaths, alias, text, noaName, toleranceValue, geometries,
                                           row->gdtPlanes ? gdtPlanes : nullptr);
  // Linked items have an effect on two annotation types only, basic dimensions and simple datums.
  // For the other annotation types the list is ignored.
  if (SUCCEEDED(hr) && linked) {
    if (IsSameGUID(type, &IID_QORIDAKBasicDim)) {
      LinkBasicDimension(*object, *linked);
    } else if (IsSameGUID(type, &IID_QORIDAKDatumSimple)) {
      hr = LinkDatum(*object, *linked);
      // The datum stays in its set; the caller is told that it is not whole.
      if (FAILED(hr)) QORBaseUnknown_var::Adopt(std::exchange(*object, nullptr)).reset();
    }
  }
  // Asked last, because the linking above can run out of memory too.
  if (SUCCEEDED(hr) && watch.Seen()) {
    // The exchange nulls the caller's pointer while Adopt takes over the reference it held, so
    // that reference is released once and the caller cannot use it.
    QORBaseUnknown_var::Adopt(std::exchange(*object, nullptr)).reset();
    hr = E_FAIL;
  }
  return hr;
} catch (...) {
  QORNoteMemoryFailure();
  // What this call handed out is taken back.
  if (object && *object) QORBaseUnknown_var::Adopt(std::exchange(*object, nullptr)).reset();
  return E_FAIL;
}

HRESULT QOREDAKLightModelFactoryAdvanced::SetTextContent(QORBaseUnknown* annotation, const QORUnicodeString* text) try {
  if (!annotation || !text) return E_FAIL;
  auto content = QORQuery<QORIDAKTextContent>(annotation);
  if (!content) return E_FAIL;
  // The text is set through the concrete class, which the cast reaches from the implementation
  // behind the interface. An object that answers the interface with another implementation fails
  // the cast and gets E_FAIL.
  auto* extension = QORSysDynamicCast<QOREDAKLightTextContent>(content->GetImpl());
  if (!extension) return E_FAIL;
  return extension->SetTextContent(*text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelFactoryAdvanced::UpdateResultSet(QORBaseUnknown* object) try {
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  HRESULT hr = S_OK;
  const auto resultSet = QORQuery<QORIKOVResultSet>(object, &hr);
  // An object that does not answer the interface has nothing to update, which counts as success. A
  // request that succeeds but gives a null pointer is a different matter and is reported below.
  if (FAILED(hr)) return S_OK;
  QOR_ENSURE_POINTER(resultSet, E_UNEXPECTED);
  QOR_ENSURE_TRUE(SUCCEEDED(resultSet->UpdateResultSet()), E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
