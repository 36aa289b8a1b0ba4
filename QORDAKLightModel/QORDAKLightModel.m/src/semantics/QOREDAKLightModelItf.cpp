/*
 * Makes a light annotation answer the interfaces of a full annotation from one shared extension
 * object. Construction reads the type code and attribute string and decodes them into the record,
 * which the class's other units can then use without parsing again. Default annotations and the
 * consumable property bypass the record and ask the kernel at each call. For default geometry, the
 * kernel's number selects either the product's own path or a recursive walk of its representation,
 * whose pick path grows and shrinks with the descent.
 */
#include "QOREDAKLightModelItf.h"

#include <memory>

#include "QORDAKLightAttributeReader.h"
#include "QORDAKLightServices.h"
#include "QOREDAKLightModelItfLinks.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKPickPathServices.h"
#include "framework/QORAssert.h"
#include "framework/QORComponentNumbers.h"
#include "visualization/QORBagRep.h"
#include "visualization/QORI3DGeoVisu.h"
#include "visualization/QORIPathElementCollector.h"
#include "visualization/QORSurfacicRep.h"
#include "visualization/QORVisManager.h"
#include "visualization/QORVisMeasurableGP.h"

// The units of this class, by family of values: this one (the table of interfaces, the decoding,
// the fixed answers, default annotations, the consumable property and the shared helpers),
// QOREDAKLightModelItfTolerances.cpp, ...Dimensions.cpp, ...Datums.cpp (datums and targets),
// ...Texts.cpp (texts and notes) and ...Roughness.cpp.

QOR_IMPLEMENT_EXTENSION(QOREDAKLightModelItf, QORTypeOfClass::DataExtension, "QORDAKLightDAK")

// One row per interface, in the order of the table of type interfaces: no condition, so every
// light annotation answers all of them whatever its type code.
QOR_LTIE(QORIKOVConsumable, QOREDAKLightModelItf)
QOR_TIE(QORIKOVDatumSimple, QOREDAKLightModelItf)
QOR_TIE(QORIKOVDimensionValues, QOREDAKLightModelItf)
QOR_TIE(QORIKOVRestrictedArea, QOREDAKLightModelItf)
QOR_TIE(QORIKOVToleranceZone, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKAngularDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKAngularity, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKAssociatedBasicDim, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKAssociatedRefFrame, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKBasicDim, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKChamferDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKCircularRunOut, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKCircularity, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKCompositeTolerance, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKConcentricity, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKConsumable, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKControledRadius, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKCylindricity, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDatum, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDatumSimple, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDatumTarget, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDefaultAnnotation, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDimensionLimits, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKDimensionPattern, QOREDAKLightModelItf)
QOR_TIE(QORIDAKEnvelopCondition, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKFlagNote, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKFlatness, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKForm, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKFreeState, QOREDAKLightModelItf)
QOR_TIE(QORIDAKIndependency, QOREDAKLightModelItf)
QOR_TIE(QORIDAKIndividualElementControl, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKLinearDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKMaterialCondition, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKNoa, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKNonSemantic, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKNonSemanticDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKOrientation, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKOrientedAngularDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKOrientedLinearDimension, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKParallelism, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKPatternTruePos, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKPerpendicularity, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKPosition, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKPositionOfASurface, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKPositionOfAnyLine, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKProfileOfASurface, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKProfileOfAnyLine, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKProjectedToleranceZone, QOREDAKLightModelItf)
QOR_TIE(QORIDAKReciprocity, QOREDAKLightModelItf)
QOR_TIE(QORIDAKRestrictedArea, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKRoughness, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKRunOut, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKSecondLinearDim, QOREDAKLightModelItf)
QOR_TIE(QORIDAKShiftedProfileTolerance, QOREDAKLightModelItf)
QOR_TIE(QORIDAKSpecialText, QOREDAKLightModelItf)
QOR_TIE(QORIDAKStatisticalTolerancing, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKStraightness, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKSymmetry, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKText, QOREDAKLightModelItf)
QOR_TIE(QORIDAKThreadGeometrySpecification, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKToleranceUnitBasisValue, QOREDAKLightModelItf)
QOR_TIE(QORIDAKToleranceZone, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKTotalRunOut, QOREDAKLightModelItf)
QOR_LTIE(QORIDAKTruePosition, QOREDAKLightModelItf)

QOREDAKLightModelItf::WideText QOREDAKLightModelItf::ReadAttributes(QORIDAKLightModel* model) {
  // Ownership of the kernel's buffer passes to the returned wrapper, which frees it. Callers must
  // test the result for null before they use the text.
  char16_t* attributes = nullptr;
  if (!model || FAILED(model->GetAttributes(&attributes))) return nullptr;
  return WideText(attributes);
}

// Goes back to the kernel, so it sees attribute changes made after construction, which the record
// does not.
QOREDAKLightModelItf::WideText QOREDAKLightModelItf::CurrentAttributes() const {
  return ReadAttributes(ExtendedAs<QORIDAKLightModel>().get());
}

// The output pointer is written only once the copy exists, so a failed conversion leaves the
// caller's value alone. It is not tested here: callers must have refused a null output first.
HRESULT QOREDAKLightModelItf::CopyOut(const QORUnicodeString& text, char16_t** out) {
  char16_t* copy = text.ConvertToWChar();
  if (!copy) return E_FAIL;
  *out = copy;
  return S_OK;
}

// Decoding reports no failure to the constructor: the extension is still created, and its record
// then holds default values.
QOREDAKLightModelItf::QOREDAKLightModelItf(QORBaseUnknown* object) : QORExtension(object) { DecodeAttributes(); }

QOREDAKLightModelItf::~QOREDAKLightModelItf() = default;

void QOREDAKLightModelItf::DecodeAttributes() {
  // Starting from a fresh record keeps values of an earlier decoding from mixing with new ones,
  // and gives defined defaults on each early return below.
  m_record = QORDAKLightAttributeRecord();
  // Building a services object refreshes the filtered layer too, as every construction does.
  QORDAKLightServices services;
  auto object = ExtendedAs<QORIDAKLightObject>();
  auto model = ExtendedAs<QORIDAKLightModel>();
  // Both interfaces are needed: the type code comes from the light object, the attribute string
  // from the light model.
  if (!object || !model) return;
  unsigned short type = 0;
  if (FAILED(object->GetType(&type))) return;
  const WideText attributes = ReadAttributes(model);
  if (!attributes) return;
  // The type code goes in with the text because the decoder needs both to tell which behaviour
  // applies. The services object must outlive this call, as the decoder receives its address.
  const QORDAKLightBehaviorType behaviour =
      QORDAKLightAttributeReader::Decode(type, QORUnicodeString(attributes.get()), m_record, &services);
  // An unknown behaviour is not written back, so the type already held by the light object stays
  // in place.
  if (behaviour != QORDAKLightBehaviorUnknown) model->SetBehaviorType(behaviour);
}

void QOREDAKLightModelItf::DecodeToleranceZoneAttributes(const QORUnicodeString& text, int& position) {
  QORDAKLightAttributeReader::DecodeToleranceZone(text, position, m_record);
}

// --- Fixed answers ---------------------------------------------------------------------------------

HRESULT QOREDAKLightModelItf::ConsumableOperation1() { return 1; }

// The not-implemented code taken as a signed integer, given as a double.
double QOREDAKLightModelItf::RestrictedAreaOperation8() { return static_cast<double>(E_NOTIMPL); }

HRESULT QOREDAKLightModelItf::RoughnessOperation3() { return E_FAIL; }

CATBoolean QOREDAKLightModelItf::SpecialTextOperation4() { return 1; }

namespace {

// The kernel's default-annotation value, 0 when it cannot be read.
int DefaultAnnotationValue(QORIDAKLightModel* model) {
  // The result of the read is not checked; starting from 0 gives a value below the base, which the
  // callers treat as no default annotation.
  int value = 0;
  if (model) model->GetDefAnnot(&value);
  return value;
}

// Separates default annotations from the rest: a kernel value of 12 means default annotation 2,
// while 9 means none.
constexpr int kDefaultAnnotationBase = 10;

}  // namespace

// The flag is only ever raised, never cleared, and S_OK comes back in both cases. Callers must set
// it to 0 beforehand to recognise an ordinary annotation.
HRESULT QOREDAKLightModelItf::IsDefaultAnnotation(int* flag) {
  if (!flag) return E_FAIL;
  if (DefaultAnnotationValue(ExtendedAs<QORIDAKLightModel>().get()) >= kDefaultAnnotationBase) *flag = 1;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetDefaultAnnotationNumber(int* number, int /*mode*/) {
  if (!number) return E_FAIL;
  const int value = DefaultAnnotationValue(ExtendedAs<QORIDAKLightModel>().get());
  // A value of 10 gives number 0, which is a valid answer, so a caller cannot use 0 as its own
  // mark for an untouched output.
  if (value >= kDefaultAnnotationBase) *number = value - kDefaultAnnotationBase;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetConsumable(unsigned char* consumable) {
  // A null output cannot take the property: the operation's failure code, nothing touched.
  QOR_ENSURE_POINTER(consumable, E_UNEXPECTED);
  auto model = ExtendedAs<QORIDAKLightModel>();
  if (!model) return S_FALSE;
  unsigned char property = 0xFF;
  // The property is read into a local first, so a failed read leaves the caller's output
  // unchanged.
  QOR_ENSURE_TRUE(SUCCEEDED(model->GetConsumableProperty(&property)), E_UNEXPECTED);
  *consumable = property;
  return S_FALSE;
}

// Walks the representation tree depth first. On entry the pick path must end at the parent of this
// representation; on normal return it is back in that state. A null representation is ignored
// before anything is added, which keeps additions and removals in balance.
void QOREDAKLightModelItf::CollectMeasurablePrimitives(const QORRep* rep, int kind, QORPickPath& pick,
                                                       QORIPathElementCollector* collector, QORVisManager* manager) {
  if (!rep) return;
  pick.AddRep(rep);
  if (rep->IsAKindOf("QORSurfacicRep")) {
    if (const auto* surfaces = dynamic_cast<const QORSurfacicRep*>(rep)) {
      // The first null primitive ends the loop, so no count is needed. The index must advance for
      // unsuitable primitives too, because it is stored in the pick path to identify the
      // primitive.
      for (int i = 0; const QORGraphicPrimitive* primitive = surfaces->GetGeomPrimitive(i); ++i) {
        const auto* measurable = dynamic_cast<const QORVisMeasurableGP*>(primitive);
        if (!measurable || measurable->GetType() != kind) continue;
        // Each primitive gets its own copy of the path, so its index does not remain in the path
        // used for the next primitive or for sibling representations.
        QORPickPath picked = pick;
        picked.LoadPrimitiveIndex(i);
        QORPathElement_var path;
        // A primitive whose path cannot be generated is skipped without stopping the walk. The
        // collector receives a new element built from the generated one.
        if (SUCCEEDED(manager->GeneratePathElementFromPickPath(picked, path, 0)) && path)
          collector->AddPathElement(QORMake<QORPathElement>(*path), 1);
      }
    }
  } else if (const auto* bag = dynamic_cast<const QORBagRep*>(rep)) {
    // The bag itself is already on the path, so the children's paths run through it.
    for (int i = 0; i < bag->GetChildCount(); ++i)
      CollectMeasurablePrimitives(bag->GetChild(i), kind, pick, collector, manager);
  }
  // Every representation leaves the path once its walk is done, a surfacic one too, so that the
  // paths of its siblings do not run through it.
  pick.RemoveLastRep();
}

// Everything that can refuse the request is checked before the collector is touched, so a failure
// code from those checks means nothing was added.
HRESULT QOREDAKLightModelItf::GetDefaultGeometry(QORBaseUnknown* collector) try {
  auto collecting = QORQuery<QORIPathElementCollector>(collector);
  if (!collecting) return E_FAIL;
  const int kind = DefaultAnnotationValue(ExtendedAs<QORIDAKLightModel>().get()) - kDefaultAnnotationBase;
  // An annotation that is not a default one is refused here as well: a kernel value of 0 gives
  // -10, and 14 gives 4, both outside 0 to 3.
  if (kind < 0 || kind > 3) return E_FAIL;
  // Only the presence of the interface matters; the pointer is not kept.
  if (!ExtendedAs<QORIDAK>()) return E_FAIL;
  QORIDAKPickPathServices_var services;
  if (FAILED(QORDAKInstantiateComponent(QORDAKPickPathServicesComponent, IID_QORIDAKPickPathServices,
                                        services.OutVoid())) ||
      !services)
    return E_FAIL;
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (!manager) return E_FAIL;

  const Links links(*this);
  QORBaseUnknown_var product;
  if (!links.set || FAILED(links.set->GetProduct(product.Out())) || !product) return E_FAIL;
  // Stays null when the product offers no visualization. Kinds 1 to 3 then add nothing and still
  // answer S_OK.
  const QORRep* rep = nullptr;
  if (auto visu = QORQuery<QORI3DGeoVisu>(product.get())) rep = visu->GetRep();
  QORPickPath pick;
  // The product's path is the base for both cases: it is turned into an element directly for kind
  // 0, and extended by the walk for the others.
  if (FAILED(services->GetPickPathOfProduct(product, pick))) return E_FAIL;
  QORPathElement_var path;
  // This element is generated for every kind although only kind 0 hands it over, so a product
  // without a valid path also fails for kinds 1 to 3.
  if (FAILED(manager->GeneratePathElementFromPickPath(pick, path, 0)) || !path) return E_FAIL;

  if (kind == 0)
    collecting->AddPathElement(QORMake<QORPathElement>(*path), 1);
  else
    CollectMeasurablePrimitives(rep, kind, pick, collecting, manager);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
