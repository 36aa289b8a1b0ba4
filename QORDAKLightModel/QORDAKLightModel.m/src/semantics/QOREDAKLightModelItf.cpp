#include "QOREDAKLightModelItf.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "QORAssert.h"
#include "QORDAKLightAttributeReader.h"
#include "QORDAKLightServices.h"
#include "QORIDAKComponent.h"
#include "QORIDAKLightModel.h"
#include "QORIDAKLightObject.h"
#include "QORIDAKLightRefFrame.h"
#include "QORIDAKLightSet.h"
#include "QORIDAKLightSetLookup.h"
#include "QORIDAKList.h"
#include "QORIDAKReferenceFrame.h"
#include "QORLightRawList.h"
#include "QORParmDictionary.h"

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

HRESULT QOREDAKLightModelItf::GetToleranceValueParm(QORICkeParm_var& parm) {
  return MakeLengthParm("ToleranceValue", KernelValue(GetExtendedObject()), parm);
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

HRESULT QOREDAKLightModelItf::GetShiftValueParm(QORICkeParm_var& parm) {
  return MakeLengthParm("ShiftValue", m_record.ShiftValue, parm);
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

HRESULT QOREDAKLightModelItf::GetBasicDims(QORIDAKList** list) {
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
      if (auto component = QORQuery<QORIDAKComponent>(item)) (*list)->Add(component, (*list)->Count());
    }
  }
  return S_OK;
}

// --- Dimension values -------------------------------------------------------------------------------

HRESULT QOREDAKLightModelItf::GetLimits(double* limit1, double* limit2) {
  if (!limit1 || !limit2) return E_FAIL;
  *limit1 = m_record.Limit1;
  *limit2 = m_record.Limit2;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetLimitsFlag(unsigned char* flag) { return flag ? S_OK : E_FAIL; }

HRESULT QOREDAKLightModelItf::GetDimensionText(char16_t** text) {
  if (!text) return E_FAIL;
  char16_t* copy = m_record.DimensionText.ConvertToWChar();
  if (!copy) return E_FAIL;
  *text = copy;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetDimensionValue(double* value) {
  if (!value) return E_FAIL;
  *value = m_record.DimensionValue;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetStandardName(QORUnicodeString* name) {
  if (!name) return E_FAIL;
  *name = m_record.DimensionStdText;
  return S_OK;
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

HRESULT QOREDAKLightModelItf::GetLinkedAnnotations(QORIDAKList** list) {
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
      if (!*list) result = QORCreateQORIDAKList(list);
      if (*list) {
        for (int index : QORDAKLightAttributeReader::ReadBasicDimLinks(QORUnicodeString(attributes.get()))) {
          QORBaseUnknown_var linked;
          if (FAILED(lookup->GetLightObject(index, QORIDAKLightSetLookup::KindAnnotation, linked.Out())) || !linked)
            continue;
          if (auto component = QORQuery<QORIDAKComponent>(linked.get())) (*list)->Add(component, (*list)->Count());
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
      if (auto component = QORQuery<QORIDAKComponent>(frame.get()))
        list->Add(component, list->Count());
      else
        QOR_REPORT_POINTER();
      break;
    }
  }
  return S_OK;
}
