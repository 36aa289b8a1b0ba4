#include "QOREDAKLightModelItf.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "framework/QORAssert.h"
#include "visualization/QORBagRep.h"
#include "framework/QORComponentNumbers.h"
#include "QORDAKLightAttributeReader.h"
#include "QORDAKLightServices.h"
#include "visualization/QORI3DGeoVisu.h"
#include "annotations/QORIDAK.h"
#include "annotations/QORIDAKComponent.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightRefFrame.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightkernel/QORIDAKLightSetLookup.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKPickPathServices.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "visualization/QORIPathElementCollector.h"
#include "ttrs/QORITTRSList.h"
#include "lightkernel/QORLightRawList.h"
#include "knowledge/QORParmDictionary.h"
#include "visualization/QORSurfacicRep.h"
#include "visualization/QORVisManager.h"
#include "visualization/QORVisMeasurableGP.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightModelItf, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightDAK")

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

namespace {

// A wide text handed out by the kernel, freed when it goes.
struct QORFreeWideText {
  void operator()(char16_t* text) const noexcept { std::free(text); }
};
using QORWideText = std::unique_ptr<char16_t, QORFreeWideText>;

// The kernel's attribute string of the light annotation, or null.
QORWideText ReadAttributes(QORIDAKLightModel* model) {
  char16_t* attributes = nullptr;
  if (!model || FAILED(model->GetAttributes(&attributes))) return nullptr;
  return QORWideText(attributes);
}

// A new array of three doubles for the caller (freed with free()), or null when memory runs out.
double* NewVector(const double (&vector)[3]) {
  auto* copy = static_cast<double*>(std::malloc(3 * sizeof(double)));
  if (copy) std::memcpy(copy, vector, 3 * sizeof(double));
  return copy;
}

// The kernel's tolerance value, or 0 when the light object or its interface cannot be reached.
double KernelValue(QORBaseUnknown* object) {
  double value = 0.0;
  if (auto model = QORQuery<QORIDAKLightModel>(object)) model->GetValue(&value);
  return value;
}

bool IsDimensionCode(unsigned short type) {
  return QORDAKLightAttributeReader::GroupOf(type) == QORDAKLightAttributeReader::Group::Dimension;
}

}  // namespace

QOREDAKLightModelItf::QOREDAKLightModelItf(QORBaseUnknown* object) : QORExtension(object) { DecodeAttributes(); }

QOREDAKLightModelItf::~QOREDAKLightModelItf() = default;

void QOREDAKLightModelItf::DecodeAttributes() {
  m_record = QORDAKLightAttributeRecord();
  // Building a services object refreshes the filtered layer too, as every construction does.
  QORDAKLightServices services;
  auto object = QORQuery<QORIDAKLightObject>(GetExtendedObject());
  auto model = QORQuery<QORIDAKLightModel>(GetExtendedObject());
  if (!object || !model) return;
  unsigned short type = 0;
  if (FAILED(object->GetType(&type))) return;
  const QORWideText attributes = ReadAttributes(model);
  if (!attributes) return;
  const QORDAKLightBehaviorType behaviour =
      QORDAKLightAttributeReader::Decode(type, QORUnicodeString(attributes.get()), m_record, &services);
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

// --- Tolerance values -------------------------------------------------------------------------------

HRESULT QOREDAKLightModelItf::MakeLengthParm(const char* name, double value, QORICkeParm_var& parm) {
  QORICkeParmFactory_var factory = QORParmDictionary::GetVolatileFactory();
  if (!factory) return E_FAIL;
  parm = factory->CreateLength(QORUnicodeString(name), value * 1000.0);
  return parm ? S_OK : E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetToleranceValueParm(QORICkeParm_var& parm) try {
  return MakeLengthParm("ToleranceValue", KernelValue(GetExtendedObject()), parm);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetValue(double* value, int /*mode*/) { return GetToleranceValue(value); }

HRESULT QOREDAKLightModelItf::GetToleranceValue(double* value) {
  if (!value) return E_FAIL;
  auto model = QORQuery<QORIDAKLightModel>(GetExtendedObject());
  if (!model) return S_OK;
  return model->GetValue(value);
}

HRESULT QOREDAKLightModelItf::GetZoneType(int* type) {
  if (!type) return E_FAIL;
  *type = m_record.ZoneType;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetAnyCrossSection(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = m_record.AnyCrossSection;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetFreeState(int* freeState) {
  if (!freeState) return E_FAIL;
  QORBaseUnknown* object = GetExtendedObject();
  if (!object) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  if (!QORQuery<QORIDAKDimension>(object)) {
    *freeState = m_record.FreeState;
    return S_OK;
  }
  // Every light annotation answers QORIDAKDimension: the kernel's free-state property is the answer.
  // A tolerance keeps its free state in its attribute string only (the property is written for
  // dimensions), so a property of -1, "none", gives the decoded value instead of losing it.
  auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return S_OK;
  int property = -1;
  if (FAILED(model->GetFreeStateProperty(&property))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  *freeState = property == -1 ? m_record.FreeState : property;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetUnitBasisValues(double* value1, double* value2) {
  if (!value1 || !value2) return E_FAIL;
  *value1 = m_record.UnitBasis1;
  *value2 = m_record.UnitBasis2;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetMaterialCondition(int* modifier, int /*which*/) {
  if (!modifier) return E_INVALIDARG;
  *modifier = m_record.MaterialCondition;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetCompositeValue(double* value) {
  if (!value) return E_INVALIDARG;
  *value = m_record.CompositeValue;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetCompositeInteger(int* value) {
  if (!value) return E_INVALIDARG;
  *value = m_record.CompositeInt;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetProjectedPoints(double* pointA, double* pointB) {
  if (!pointA || !pointB) return E_INVALIDARG;
  std::memcpy(pointA, m_record.ProjectedPointA, sizeof m_record.ProjectedPointA);
  std::memcpy(pointB, m_record.ProjectedPointB, sizeof m_record.ProjectedPointB);
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetProjectedLength(double* length) {
  if (!length) return E_INVALIDARG;
  *length = m_record.ProjectedLength;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetShiftValueParm(QORICkeParm_var& parm) try {
  return MakeLengthParm("ShiftValue", m_record.ShiftValue, parm);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetShiftValue(double* value, int /*mode*/) {
  if (!value) return E_INVALIDARG;
  *value = m_record.ShiftValue;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetShiftVectorA(double** vector) {
  if (!vector) return E_INVALIDARG;
  *vector = NewVector(m_record.ShiftVectorA);
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetShiftVectorsBC(double** vectorB, double** vectorC) {
  if (!vectorB || !vectorC) return E_INVALIDARG;
  *vectorB = NewVector(m_record.ShiftVectorB);
  *vectorC = NewVector(m_record.ShiftVectorC);
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetReciprocity(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = m_record.Reciprocity;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetStatisticalTolerancing(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = m_record.StatisticalTolerancing;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetThreadGeometrySpecification(int* value) {
  if (!value) return E_FAIL;
  if (m_record.ThreadGeometrySpecification >= 0 && m_record.ThreadGeometrySpecification <= 3)
    *value = m_record.ThreadGeometrySpecification;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetIndividualElementControl(int* control) {
  if (!control) return E_FAIL;
  if (m_record.IndividualElementControl >= 0 && m_record.IndividualElementControl <= 2)
    *control = m_record.IndividualElementControl;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetReferenceFrame(QORIDAKReferenceFrame** frame) {
  if (!frame) return E_FAIL;
  auto model = QORQuery<QORIDAKLightModel>(GetExtendedObject());
  if (!model) return E_FAIL;
  QORBaseUnknown_var held;
  if (FAILED(model->GetReferenceFrame(held.Out())) || !held) return E_FAIL;
  return held->QueryInterface(IID_QORIDAKReferenceFrame, reinterpret_cast<void**>(frame));
}

HRESULT QOREDAKLightModelItf::GetBasicDims(QORIDAKList** list) try {
  if (!list) return E_FAIL;
  const bool callersList = *list != nullptr;
  HRESULT result = E_FAIL;
  if (!callersList) {
    result = QORCreateQORIDAKList(list);
    if (!*list) return result;
  }
  QORBaseUnknown* object = GetExtendedObject();
  if (!object) return callersList ? E_FAIL : result;
  auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return S_OK;
  const QORLightRawList* dimensions = nullptr;
  if (SUCCEEDED(model->GetBasicDim(&dimensions)) && dimensions) {
    for (QORBaseUnknown* item : *dimensions) {
      if (!item) continue;
      auto component = QORQuery<QORIDAKComponent>(item);
      if (component && FAILED((*list)->Add(component, (*list)->Count()))) return E_FAIL;  // memory ran out
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// --- Dimension values -------------------------------------------------------------------------------

HRESULT QOREDAKLightModelItf::GetLimits(double* limit1, double* limit2) {
  if (!limit1 || !limit2) return E_FAIL;
  *limit1 = m_record.Limit1;
  *limit2 = m_record.Limit2;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetLimitsFlag(unsigned char* flag) { return flag ? S_OK : E_FAIL; }

HRESULT QOREDAKLightModelItf::GetDimensionText(char16_t** text) try {
  if (!text) return E_FAIL;
  char16_t* copy = m_record.DimensionText.ConvertToWChar();
  if (!copy) return E_FAIL;
  *text = copy;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetDimensionValue(double* value) {
  if (!value) return E_FAIL;
  *value = m_record.DimensionValue;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetStandardName(QORUnicodeString* name) try {
  if (!name) return E_FAIL;
  *name = m_record.DimensionStdText;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetDimensionKind(int* kind) {
  if (!kind) return E_FAIL;
  *kind = 0;
  auto object = QORQuery<QORIDAKLightObject>(GetExtendedObject());
  if (!object) return E_NOTIMPL;
  unsigned short type = 0;
  unsigned short subType = 0;
  if (FAILED(object->GetType(&type)) || !IsDimensionCode(type)) return E_NOTIMPL;
  object->GetSubType(&subType);
  *kind = subType == 2 ? 2 : 1;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetPatternCount(int* count) {
  if (!count) return E_FAIL;
  *count = m_record.PatternCount;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetIndependency(unsigned char* flag) {
  if (!flag) return E_FAIL;
  *flag = m_record.Independency;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetEnvelopCondition(int* condition) {
  if (!condition) return E_INVALIDARG;
  *condition = m_record.EnvelopCondition;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetControledRadius(int* radius) {
  if (!radius) return E_INVALIDARG;
  *radius = m_record.ControledRadius;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetLinkedAnnotations(QORIDAKList** list) try {
  // A null argument cannot take a list: the operation's failure code, nothing touched.
  if (!list) return E_FAIL;
  HRESULT result = E_FAIL;
  QORBaseUnknown* object = GetExtendedObject();
  auto model = QORQuery<QORIDAKLightModel>(object);
  auto lightObject = QORQuery<QORIDAKLightObject>(object);
  if (!object || !model || !lightObject) return E_FAIL;

  // First pass: the annotations the attribute string links to.
  QORIDAKLightSet_var set;
  QORIDAKLightSetLookup_var lookup;
  if (SUCCEEDED(lightObject->GetLightSet(set.Out())) && set) lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  if (lookup) {
    const QORWideText attributes = ReadAttributes(model);
    if (attributes && *attributes) {
      // Read before a list is made, so that memory running out never leaves a new list behind.
      const std::vector<int> links = QORDAKLightAttributeReader::ReadBasicDimLinks(QORUnicodeString(attributes.get()));
      if (!*list) result = QORCreateQORIDAKList(list);
      if (*list) {
        for (int index : links) {
          QORBaseUnknown_var linked;
          if (FAILED(lookup->GetLightObject(index, QORIDAKLightSetLookup::KindAnnotation, linked.Out())) || !linked)
            continue;
          auto component = QORQuery<QORIDAKComponent>(linked.get());
          if (component && FAILED((*list)->Add(component, (*list)->Count()))) return E_FAIL;  // memory ran out
        }
      }
    }
  }

  // Second pass: the reference frames of the set that hold this basic dimension.
  if (FAILED(AddHoldingReferenceFrames(*list))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::AddHoldingReferenceFrames(QORIDAKList* list) {
  if (!list) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORBaseUnknown* object = GetExtendedObject();
  if (!object) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORIDAKLightObject_var lightObject;
  if (FAILED(object->QueryInterface(IID_QORIDAKLightObject, lightObject.OutVoid()))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!lightObject) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  unsigned short type = 0;
  if (FAILED(lightObject->GetType(&type)) || type != 16) return S_OK;
  QORIDAKLightSet_var set;
  if (FAILED(lightObject->GetLightSet(set.Out()))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!set) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  const QORLightRawList* frames = nullptr;
  if (FAILED(set->GetRefFrameList(&frames)) || !frames) return S_OK;
  for (QORBaseUnknown* item : *frames) {
    auto frame = QORQuery<QORIDAKLightRefFrame>(item);
    if (!frame) continue;
    const QORLightRawList* dimensions = nullptr;
    if (FAILED(frame->GetBasicDim(&dimensions)) || !dimensions) continue;
    for (QORBaseUnknown* dimension : *dimensions) {
      if (!dimension || dimension->IsEqual(object) != 1) continue;
      if (auto component = QORQuery<QORIDAKComponent>(frame.get())) {
        if (FAILED(list->Add(component, list->Count()))) return E_FAIL;  // memory ran out
      } else {
        QOR_REPORT_POINTER();
      }
      break;
    }
  }
  return S_OK;
}

// --- Datum, text, note and roughness values ---------------------------------------------------------

namespace {

// A new wide copy of the text for the caller.
HRESULT CopyOut(const QORUnicodeString& text, char16_t** out) {
  char16_t* copy = text.ConvertToWChar();
  if (!copy) return E_FAIL;
  *out = copy;
  return S_OK;
}

// What the link readers reach from a light annotation: its data interfaces, its set's lookup and
// its attribute string as it is now.
struct QORLightLinks {
  QORIDAKLightModel_var model;
  QORIDAKLightObject_var object;
  QORIDAKLightSet_var set;
  QORIDAKLightSetLookup_var lookup;
  QORWideText attributes;

  explicit QORLightLinks(QORBaseUnknown* extended) {
    model = QORQuery<QORIDAKLightModel>(extended);
    if (!model) return;
    object = QORQuery<QORIDAKLightObject>(model.get());
    if (!object || FAILED(object->GetLightSet(set.Out())) || !set) return;
    lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
    if (lookup) attributes = ReadAttributes(model);
  }
  bool Reached() const noexcept { return lookup && attributes; }
  QORUnicodeString Text() const { return QORUnicodeString(attributes.get()); }
  // The annotation at a 1-based index of the set, or null.
  QORBaseUnknown_var Annotation(int index) const {
    QORBaseUnknown_var found;
    if (FAILED(lookup->GetLightObject(index, QORIDAKLightSetLookup::KindAnnotation, found.Out()))) return nullptr;
    return found;
  }
};

// The attribute string of the light annotation as it is now, or null.
QORWideText CurrentAttributes(QORBaseUnknown* extended) {
  return ReadAttributes(QORQuery<QORIDAKLightModel>(extended));
}

}  // namespace

HRESULT QOREDAKLightModelItf::GetLabel(char16_t** label) try {
  if (!label) return E_FAIL;
  return CopyOut(m_record.Label, label);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetTargets(QORIDAKList** targets) try {
  if (!targets) return E_FAIL;
  // Read before a list is made, so that memory running out never leaves a new list behind.
  const QORLightLinks links(GetExtendedObject());
  const std::vector<int> indexes =
      links.Reached() ? QORDAKLightAttributeReader::ReadDatumTargetIndexes(links.Text()) : std::vector<int>();
  HRESULT result = E_FAIL;
  if (!*targets) {
    result = QORCreateQORIDAKList(targets);
    if (!*targets) return FAILED(result) ? result : E_FAIL;
  }
  if (!links.Reached()) return result;
  for (int index : indexes) {
    const QORBaseUnknown_var target = links.Annotation(index);
    if (!target) continue;
    auto component = QORQuery<QORIDAKComponent>(target.get());
    if (component && FAILED((*targets)->Add(component, (*targets)->Count()))) return E_FAIL;  // memory ran out
  }
  return result;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetTargetList(QORIDAKList** targets) try {
  GetTargets(targets);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetDatumType(int* type) {
  if (!type) return E_FAIL;
  *type = m_record.DatumType;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetDatum(QORIDAKDatumSimple** datum) try {
  if (!datum) return E_FAIL;
  *datum = nullptr;
  const QORLightLinks links(GetExtendedObject());
  if (!links.Reached()) return E_FAIL;
  const int index = QORDAKLightAttributeReader::ReadTargetDatumIndex(links.Text());
  if (index == 0) return E_FAIL;
  const QORBaseUnknown_var found = links.Annotation(index);
  if (!found) return E_FAIL;
  return found->QueryInterface(IID_QORIDAKDatumSimple, reinterpret_cast<void**>(datum));
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetMovableDirection(QORBaseUnknown_var& direction) {
  auto model = QORQuery<QORIDAKLightModel>(GetExtendedObject());
  int link = -1;
  if (model) model->GetTargetTTRSLinkID(&link);
  if (link < 1) return E_FAIL;
  auto object = QORQuery<QORIDAKLightObject>(model.get());
  QORIDAKLightSet_var set;
  if (!object || FAILED(object->GetLightSet(set.Out())) || !set) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  auto lookup = QORQuery<QORIDAKLightSetLookup>(set.get());
  if (!lookup) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORBaseUnknown_var found;
  if (FAILED(lookup->GetLightObject(link, QORIDAKLightSetLookup::KindTTRS, found.Out()))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!found) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  auto ttrs = QORQuery<QORITTRS>(found.get());
  if (!ttrs) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  direction = static_cast<QORBaseUnknown*>(ttrs.get());
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetMovable(unsigned char* movable) {
  // A null output cannot take the flag: the operation's failure code, nothing touched.
  if (!movable) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  *movable = 0;
  QORBaseUnknown* object = GetExtendedObject();
  if (!object) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORIDAKLightModel_var model;
  if (FAILED(object->QueryInterface(IID_QORIDAKLightModel, model.OutVoid()))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!model) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  if (FAILED(model->GetTargetFlag(movable))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetRestrictedAreaTTRS(int which, QORITTRS_var& ttrs) {
  auto annotation = QORQuery<QORIDAK>(GetExtendedObject());
  if (!annotation) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORITTRSList_var list;
  annotation->GetTTRS(list.Out());
  if (!list) return S_OK;
  if (list->Count() != 2) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QORITTRS_var item;
  list->Item(which - 1, item.Out());
  if (!item) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  ttrs = item;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetFirstTTRS(QORITTRS_var& ttrs) { return GetRestrictedAreaTTRS(1, ttrs); }

HRESULT QOREDAKLightModelItf::GetSecondTTRS(QORITTRS_var& ttrs) { return GetRestrictedAreaTTRS(2, ttrs); }

HRESULT QOREDAKLightModelItf::GetText(char16_t** text) try {
  if (!text) return E_FAIL;
  return CopyOut(m_record.NoteText, text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetSecondText(char16_t** text) try {
  if (!text) return E_FAIL;
  const QORWideText attributes = CurrentAttributes(GetExtendedObject());
  if (!attributes) return E_FAIL;
  QORUnicodeString second;
  if (!QORDAKLightAttributeReader::ReadSecondText(QORUnicodeString(attributes.get()), &second)) return E_FAIL;
  return CopyOut(second, text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetNoteURLCount(int* count) {
  if (!count) return E_FAIL;
  auto link = QORQuery<QORILOQURLLink>(GetExtendedObject());
  if (!link) return E_FAIL;
  return link->GetURLCount(count);
}

HRESULT QOREDAKLightModelItf::ReadNoteURL(QORILOQURLLink* link, int index, QORUnicodeString& url) {
  std::unique_ptr<QORListValQORUnicodeString> urls;
  link->GetURLList(urls);
  // The index comes from the caller: below 0 or past the end names no URL.
  if (!urls || index < 0 || index >= urls->Size()) return E_FAIL;
  url = (*urls)[index + 1];
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetNoteURL(int index, char16_t** url) try {
  if (!url) return E_FAIL;
  auto link = QORQuery<QORILOQURLLink>(GetExtendedObject());
  if (!link) return E_FAIL;
  QORUnicodeString read;
  if (FAILED(ReadNoteURL(link, index, read))) return E_FAIL;
  return CopyOut(read, url);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::SetNoteURL(const char16_t* url, int position) try {
  if (!url) return E_FAIL;
  auto link = QORQuery<QORILOQURLLink>(GetExtendedObject());
  if (!link) return E_FAIL;
  const QORUnicodeString text(url);
  int count = 0;
  link->GetURLCount(&count);
  if (position < 1 || position >= count) {
    link->AddURL(text);
    return S_OK;
  }
  // Turn the list once: every URL goes to the back in order, the one at the position replaced.
  for (int i = 0; i < count; ++i) {
    QORUnicodeString first;
    ReadNoteURL(link, 0, first);
    link->AddURL(i == position ? text : first);
    link->RemoveURL(first);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::RemoveNoteURL(int index) try {
  auto link = QORQuery<QORILOQURLLink>(GetExtendedObject());
  if (!link) return E_FAIL;
  QORUnicodeString url;
  ReadNoteURL(link, index, url);
  link->RemoveURL(url);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetAssociatedAnnotations(QORIDAKList** list) try {
  if (!list) return E_INVALIDARG;
  if (!*list) QORCreateQORIDAKList(list);
  if (!*list) return E_FAIL;
  const auto fail = [list] {
    (*list)->Release();
    *list = nullptr;
    return E_FAIL;
  };
  auto model = QORQuery<QORIDAKLightModel>(GetExtendedObject());
  const QORLightRawList* associated = nullptr;
  if (!model || FAILED(model->GetAssociatedDAK(&associated))) return fail();
  if (!associated) return S_OK;
  bool everyItemAdded = true;
  int added = 0;
  for (QORBaseUnknown* item : *associated) {
    auto component = QORQuery<QORIDAKComponent>(item);
    if (component && SUCCEEDED((*list)->Add(component, added)))
      ++added;
    else
      everyItemAdded = false;
  }
  return everyItemAdded ? S_OK : fail();
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetFirstValue(int* value) try {
  if (!value) return E_FAIL;
  const QORWideText attributes = CurrentAttributes(GetExtendedObject());
  if (!attributes) return E_FAIL;
  return QORDAKLightAttributeReader::ReadRoughnessFirstValue(QORUnicodeString(attributes.get()), value) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetSecondValue(int* value) try {
  if (!value) return E_FAIL;
  const QORWideText attributes = CurrentAttributes(GetExtendedObject());
  if (!attributes) return E_FAIL;
  QORDAKLightAttributeReader::ReadRoughnessSecondValue(QORUnicodeString(attributes.get()), value);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetRoughnessText(int index, char16_t** text) try {
  if (!text) return E_FAIL;
  const QORWideText attributes = CurrentAttributes(GetExtendedObject());
  if (!attributes) return S_OK;
  QORUnicodeString piece;
  if (!QORDAKLightAttributeReader::ReadRoughnessText(QORUnicodeString(attributes.get()), index, &piece)) return S_OK;
  return CopyOut(piece, text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

namespace {

// The kernel's default-annotation value, 0 when it cannot be read.
int DefaultAnnotationValue(QORBaseUnknown* object) {
  int value = 0;
  if (auto model = QORQuery<QORIDAKLightModel>(object)) model->GetDefAnnot(&value);
  return value;
}

constexpr int kDefaultAnnotationBase = 10;

}  // namespace

HRESULT QOREDAKLightModelItf::IsDefaultAnnotation(int* flag) {
  if (!flag) return E_FAIL;
  if (DefaultAnnotationValue(GetExtendedObject()) >= kDefaultAnnotationBase) *flag = 1;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetDefaultAnnotationNumber(int* number, int /*mode*/) {
  if (!number) return E_FAIL;
  const int value = DefaultAnnotationValue(GetExtendedObject());
  if (value >= kDefaultAnnotationBase) *number = value - kDefaultAnnotationBase;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetConsumable(unsigned char* consumable) {
  // A null output cannot take the property: the operation's failure code, nothing touched.
  if (!consumable) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORBaseUnknown* object = GetExtendedObject();
  if (!object) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return S_FALSE;
  unsigned char property = 0xFF;
  if (FAILED(model->GetConsumableProperty(&property))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  *consumable = property;
  return S_FALSE;
}

void QOREDAKLightModelItf::CollectMeasurablePrimitives(const QORRep* rep, int kind, QORPickPath& pick,
                                                       QORIPathElementCollector* collector, QORVisManager* manager) {
  if (!rep) return;
  pick.AddRep(rep);
  if (rep->IsAKindOf("QORSurfacicRep")) {
    if (const auto* surfaces = dynamic_cast<const QORSurfacicRep*>(rep)) {
      for (int i = 0; const QORGraphicPrimitive* primitive = surfaces->GetGeomPrimitive(i); ++i) {
        const auto* measurable = dynamic_cast<const QORVisMeasurableGP*>(primitive);
        if (!measurable || measurable->GetType() != kind) continue;
        QORPickPath picked = pick;
        picked.LoadPrimitiveIndex(i);
        QORPathElement_var path;
        if (SUCCEEDED(manager->GeneratePathElementFromPickPath(picked, path, 0)) && path)
          collector->AddPathElement(QORMake<QORPathElement>(*path), 1);
      }
    }
  } else if (const auto* bag = dynamic_cast<const QORBagRep*>(rep)) {
    for (int i = 0; i < bag->GetChildCount(); ++i)
      CollectMeasurablePrimitives(bag->GetChild(i), kind, pick, collector, manager);
  }
  // Every representation leaves the path once its walk is done, a surfacic one too, so that the
  // paths of its siblings do not run through it.
  pick.RemoveLastRep();
}

HRESULT QOREDAKLightModelItf::GetDefaultGeometry(QORBaseUnknown* collector) try {
  auto collecting = QORQuery<QORIPathElementCollector>(collector);
  if (!collecting) return E_FAIL;
  const int kind = DefaultAnnotationValue(GetExtendedObject()) - kDefaultAnnotationBase;
  if (kind < 0 || kind > 3) return E_FAIL;
  if (!QORQuery<QORIDAK>(GetExtendedObject())) return E_FAIL;
  QORIDAKPickPathServices_var services;
  if (FAILED(QORDAKInstantiateComponent(QORDAKPickPathServicesComponent, IID_QORIDAKPickPathServices, services.OutVoid())) || !services)
    return E_FAIL;
  QORVisManager* manager = QORVisManager::GetVisManager();
  if (!manager) return E_FAIL;

  const QORLightLinks links(GetExtendedObject());
  QORBaseUnknown_var product;
  if (!links.set || FAILED(links.set->GetProduct(product.Out())) || !product) return E_FAIL;
  const QORRep* rep = nullptr;
  if (auto visu = QORQuery<QORI3DGeoVisu>(product.get())) rep = visu->GetRep();
  QORPickPath pick;
  if (FAILED(services->GetPickPathOfProduct(product, pick))) return E_FAIL;
  QORPathElement_var path;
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
