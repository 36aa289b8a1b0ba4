/*
 * Answers tolerance questions from two places: the kernel model, asked at each call for the
 * tolerance value, the free state, the reference frame and the basic dimensions, and the decoded
 * record for the rest. Lengths go out either as plain doubles or, through MakeLengthParm, as
 * parameters holding a scaled value. Several getters answer S_OK without writing when they have
 * nothing valid to give, so callers should set their outputs before the call.
 */
#include <cstdlib>
#include <cstring>

#include "QOREDAKLightModelItf.h"
#include "annotations/QORIDAKComponent.h"
#include "annotations/QORIDAKList.h"
#include "annotations/QORIDAKReferenceFrame.h"
#include "framework/QORAssert.h"
#include "knowledge/QORParmDictionary.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORLightRawList.h"

// The tolerance values of a light annotation: the kernel's value and the decoded record.

namespace {

// A new array of three doubles for the caller (freed with free()), or null when memory runs out.
double* NewVector(const double (&vector)[3]) {
  auto* copy = static_cast<double*>(std::malloc(3 * sizeof(double)));
  if (copy) std::memcpy(copy, vector, 3 * sizeof(double));
  return copy;
}

// The kernel's tolerance value, or 0 when the light object or its interface cannot be reached.
double KernelValue(QORIDAKLightModel* model) {
  double value = 0.0;
  if (model) model->GetValue(&value);
  return value;
}

}  // namespace

HRESULT QOREDAKLightModelItf::MakeLengthParm(const char* name, double value, QORICkeParm_var& parm) {
  QORICkeParmFactory_var factory = QORParmDictionary::GetVolatileFactory();
  if (!factory) return E_FAIL;
  // The parameter gets the number times 1000, so a stored 0.05 becomes 50. GetToleranceValue and
  // GetShiftValue work on the unscaled number, so the two forms must not be mixed without
  // converting.
  parm = factory->CreateLength(QORUnicodeString(name), value * 1000.0);
  return parm ? S_OK : E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetToleranceValueParm(QORICkeParm_var& parm) try {
  // KernelValue falls back to 0, so without a model this still asks for a parameter, of value 0,
  // where GetToleranceValue leaves its output alone.
  return MakeLengthParm("ToleranceValue", KernelValue(ExtendedAs<QORIDAKLightModel>().get()), parm);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetValue(double* value, int /*mode*/) { return GetToleranceValue(value); }

HRESULT QOREDAKLightModelItf::GetToleranceValue(double* value) {
  if (!value) return E_FAIL;
  auto model = ExtendedAs<QORIDAKLightModel>();
  if (!model) return S_OK;
  return model->GetValue(value);
}

HRESULT QOREDAKLightModelItf::GetZoneType(int* type) { return Answer(type, m_record.ZoneType, E_FAIL); }

HRESULT QOREDAKLightModelItf::GetAnyCrossSection(unsigned char* flag) {
  return Answer(flag, m_record.AnyCrossSection, E_FAIL);
}

HRESULT QOREDAKLightModelItf::GetFreeState(int* freeState) {
  if (!freeState) return E_FAIL;
  if (!ExtendedAs<QORIDAKDimension>()) {
    *freeState = m_record.FreeState;
    return S_OK;
  }
  // Every light annotation answers QORIDAKDimension: the kernel's free-state property is the answer.
  // A tolerance keeps its free state in its attribute string only (the property is written for
  // dimensions), so a property of -1, "none", gives the decoded value instead of losing it.
  auto model = ExtendedAs<QORIDAKLightModel>();
  if (!model) return S_OK;
  // The start value is the same -1 that means "none", so a property left unwritten also falls back
  // to the record. A property of 1 wins over a record of 0; a property of -1 with a record of 1
  // gives 1.
  int property = -1;
  QOR_ENSURE_TRUE(SUCCEEDED(model->GetFreeStateProperty(&property)), E_UNEXPECTED);
  *freeState = property == -1 ? m_record.FreeState : property;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetUnitBasisValues(double* value1, double* value2) {
  if (!value1 || !value2) return E_FAIL;
  *value1 = m_record.UnitBasis1;
  *value2 = m_record.UnitBasis2;
  return S_OK;
}

// The second argument is not consulted: whichever modifier is asked for, the record's single one
// is the answer.
HRESULT QOREDAKLightModelItf::GetMaterialCondition(int* modifier, int /*which*/) {
  return Answer(modifier, m_record.MaterialCondition, E_INVALIDARG);
}

HRESULT QOREDAKLightModelItf::GetCompositeValue(double* value) {
  return Answer(value, m_record.CompositeValue, E_INVALIDARG);
}

HRESULT QOREDAKLightModelItf::GetCompositeInteger(int* value) {
  return Answer(value, m_record.CompositeInt, E_INVALIDARG);
}

HRESULT QOREDAKLightModelItf::GetProjectedPoints(double* pointA, double* pointB) {
  if (!pointA || !pointB) return E_INVALIDARG;
  // The byte count comes from the record's own members, so each of the caller's buffers has to be
  // at least that large; no length is passed in to check against.
  std::memcpy(pointA, m_record.ProjectedPointA, sizeof m_record.ProjectedPointA);
  std::memcpy(pointB, m_record.ProjectedPointB, sizeof m_record.ProjectedPointB);
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetProjectedLength(double* length) {
  return Answer(length, m_record.ProjectedLength, E_INVALIDARG);
}

HRESULT QOREDAKLightModelItf::GetShiftValueParm(QORICkeParm_var& parm) try {
  return MakeLengthParm("ShiftValue", m_record.ShiftValue, parm);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetShiftValue(double* value, int /*mode*/) {
  return Answer(value, m_record.ShiftValue, E_INVALIDARG);
}

// S_OK does not promise a vector: NewVector gives null when memory runs out, so callers have to
// test the pointer before using it.
HRESULT QOREDAKLightModelItf::GetShiftVectorA(double** vector) {
  if (!vector) return E_INVALIDARG;
  *vector = NewVector(m_record.ShiftVectorA);
  return S_OK;
}

// The two vectors are allocated separately, so one may be null while the other is not.
HRESULT QOREDAKLightModelItf::GetShiftVectorsBC(double** vectorB, double** vectorC) {
  if (!vectorB || !vectorC) return E_INVALIDARG;
  *vectorB = NewVector(m_record.ShiftVectorB);
  *vectorC = NewVector(m_record.ShiftVectorC);
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetReciprocity(unsigned char* flag) { return Answer(flag, m_record.Reciprocity, E_FAIL); }

HRESULT QOREDAKLightModelItf::GetStatisticalTolerancing(unsigned char* flag) {
  return Answer(flag, m_record.StatisticalTolerancing, E_FAIL);
}

HRESULT QOREDAKLightModelItf::GetThreadGeometrySpecification(int* value) {
  if (!value) return E_FAIL;
  // Only 0 to 3 is passed on. A record of -1, say, leaves the output as the caller set it and
  // still answers S_OK.
  if (m_record.ThreadGeometrySpecification >= 0 && m_record.ThreadGeometrySpecification <= 3)
    *value = m_record.ThreadGeometrySpecification;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetIndividualElementControl(int* control) {
  if (!control) return E_FAIL;
  // The same rule with a shorter range: 0 to 2, so a record of 3 writes nothing here.
  if (m_record.IndividualElementControl >= 0 && m_record.IndividualElementControl <= 2)
    *control = m_record.IndividualElementControl;
  return S_OK;
}

HRESULT QOREDAKLightModelItf::GetReferenceFrame(QORIDAKReferenceFrame** frame) {
  if (!frame) return E_FAIL;
  auto model = ExtendedAs<QORIDAKLightModel>();
  if (!model) return E_FAIL;
  QORBaseUnknown_var held;
  // Having no frame is E_FAIL; once one is held, the result is whatever its QueryInterface
  // answers.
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
  auto model = ExtendedAs<QORIDAKLightModel>();
  // An unreachable model is not an error: the list, new or the caller's, comes back without
  // additions.
  if (!model) return S_OK;
  const QORLightRawList* dimensions = nullptr;
  if (SUCCEEDED(model->GetBasicDim(&dimensions)) && dimensions) {
    for (QORBaseUnknown* item : *dimensions) {
      if (!item) continue;
      auto component = QORQuery<QORIDAKComponent>(item);
      // Count() as the position appends behind whatever the caller's list already held: with two
      // entries present, the first new one goes in at 2.
      if (component && FAILED((*list)->Add(component, (*list)->Count()))) return E_FAIL;  // memory ran out
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
