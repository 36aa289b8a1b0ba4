/*
 * Tells what a light object is from its numeric type code. MapType turns the code into a type and
 * a family interface, which GetType and GetSuperType return singly. GetBehaviors uses the same
 * pair, plus the behaviour type of an annotation, to choose a list in BehaviorsOf, and copies it
 * into an array that the caller owns. GetStatus is apart from this and reads the light object
 * directly.
 */
#include "QOREDAKSemanticValidityLight.h"

#include <cstdint>
#include <new>
#include <vector>

#include "QORDAKTypeMapping.h"
#include "QOREDAKLightModelItf.h"
#include "annotations/QORDAKAnnotationIIDs.h"
#include "annotations/QORIDAKAssociatedBasicDim.h"
#include "annotations/QORIDAKAssociatedRefFrame.h"
#include "annotations/QORIDAKCompositeTolerance.h"
#include "annotations/QORIDAKControledRadius.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKDimensionPattern.h"
#include "annotations/QORIDAKEnvelopCondition.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKIndependency.h"
#include "annotations/QORIDAKIndividualElementControl.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReciprocity.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIDAKStatisticalTolerancing.h"
#include "annotations/QORIDAKThreadGeometrySpecification.h"
#include "annotations/QORIDAKToleranceUnitBasisValue.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "annotations/QORIKOVDimensionValues.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "lightkernel/QORIDAKLightObject.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKSemanticValidityLight, QORTypeOfClass::CodeExtension, "QORDAKLightDAK",
                        "QORDAKLightRefFrame", "QORDAKLightCG")
QOR_LTIE(QORIDAKSemanticValidity, QOREDAKSemanticValidityLight)

namespace {

// The type and family interfaces of the object's type code; false when the code cannot be read.
// A code without entry leaves both null.
bool MapType(QORBaseUnknown* object, const IID*& type, const IID*& family) {
  // Cleared first, so that a code without entry can be told by null pointers.
  type = nullptr;
  family = nullptr;
  const auto light = QORQuery<QORIDAKLightObject>(object);
  if (!light) return false;
  unsigned short code = 0;
  if (FAILED(light->GetType(&code))) return false;
  return SUCCEEDED(QORDAKTypeMapping::GetTypeMapping(static_cast<std::uint16_t>(code), &type, &family));
}

// The behaviour interfaces of a kind, behind its type and family; false for a kind without list.
bool BehaviorsOf(const IID& type, const IID& family, QORDAKLightBehaviorType behavior,
                 std::vector<const IID*>& entries) {
  // The behaviour type decides only these two optional entries; the rest of each list follows from
  // family and type.
  const bool unitBasis = behavior == QORDAKLightBehaviorTolerance;
  const bool pattern = behavior == QORDAKLightBehaviorPatternDimension;
  // These three families share one list. With the type and family already in `entries`, the total
  // is 14, or 15 when the unit basis value is added after the free state.
  if (family == IID_QORIDAKPosition || family == IID_QORIDAKRunOut || family == IID_QORIDAKOrientation) {
    entries.insert(entries.end(), {&IID_QORIDAKAssociatedRefFrame, &IID_QORIDAKToleranceZone, &IID_QORIDAKFreeState});
    if (unitBasis) entries.push_back(&IID_QORIDAKToleranceUnitBasisValue);
    entries.insert(
        entries.end(),
        {&IID_QORIDAKAssociatedBasicDim, &IID_QORIDAKIndividualElementControl, &IID_QORIDAKThreadGeometrySpecification,
         &IID_QORIDAKReciprocity, &IID_QORIDAKStatisticalTolerancing, &IID_QORIDAKCompositeTolerance,
         &IID_QORIDAKProjectedToleranceZone, &IID_QORIDAKShiftedProfileTolerance, &IID_QORIDAKMaterialCondition});
    return true;
  }
  // Like the list above, but without reference frame, individual element control and composite
  // tolerance: 11 entries in total, or 12 with the unit basis value.
  if (family == IID_QORIDAKForm) {
    entries.insert(entries.end(), {&IID_QORIDAKToleranceZone, &IID_QORIDAKFreeState});
    if (unitBasis) entries.push_back(&IID_QORIDAKToleranceUnitBasisValue);
    entries.insert(entries.end(),
                   {&IID_QORIDAKAssociatedBasicDim, &IID_QORIDAKThreadGeometrySpecification, &IID_QORIDAKReciprocity,
                    &IID_QORIDAKStatisticalTolerancing, &IID_QORIDAKProjectedToleranceZone,
                    &IID_QORIDAKShiftedProfileTolerance, &IID_QORIDAKMaterialCondition});
    return true;
  }
  // 9 entries in total, or 10 for a pattern dimension, whose extra interface comes straight after
  // the limits.
  if (family == IID_QORIDAKDimension) {
    entries.push_back(&IID_QORIDAKDimensionLimits);
    if (pattern) entries.push_back(&IID_QORIDAKDimensionPattern);
    entries.insert(entries.end(),
                   {&IID_QORIDAKStatisticalTolerancing, &IID_QORIDAKIndependency, &IID_QORIDAKEnvelopCondition,
                    &IID_QORIDAKControledRadius, &IID_QORIKOVDimensionValues, &IID_QORIDAKFreeState});
    return true;
  }
  // A datum of another type still succeeds with nothing added, so its array holds just type and
  // family and the count is 2.
  if (family == IID_QORIDAKDatum) {
    if (type == IID_QORIDAKDatumSimple)
      entries.insert(entries.end(), {&IID_QORIDAKThreadGeometrySpecification, &IID_QORIKOVDatumSimple});
    else if (type == IID_QORIDAKDatumTarget)
      entries.push_back(&IID_QORIDAKAssociatedBasicDim);
    return true;
  }
  if (family == IID_QORIDAKGeometry) {
    // Other geometry types have no list, which makes GetBehaviors fail instead of returning the
    // bare pair.
    if (type != IID_QORIKOVExtendedCylinder) return false;
    entries.push_back(&IID_QORIDAKAssociatedBasicDim);
    return true;
  }
  // Reached for every family not handled above, so here the type alone decides.
  if (type != IID_QORIDAKNonSemanticDimension) return false;
  entries.insert(entries.end(), {&IID_QORIDAKDimensionLimits, &IID_QORIKOVDimensionValues});
  return true;
}

}  // namespace

HRESULT QOREDAKSemanticValidityLight::GetType(const IID** type) {
  if (!type) return E_FAIL;
  const IID* mappedType = nullptr;
  const IID* mappedFamily = nullptr;
  if (!MapType(GetExtendedObject(), mappedType, mappedFamily)) return E_FAIL;
  // A code without entry still gives S_OK, so a caller must set *type to null beforehand to notice
  // it.
  if (mappedType) *type = mappedType;
  return S_OK;
}

HRESULT QOREDAKSemanticValidityLight::GetSuperType(const IID** family) {
  if (!family) return E_FAIL;
  const IID* mappedType = nullptr;
  const IID* mappedFamily = nullptr;
  if (!MapType(GetExtendedObject(), mappedType, mappedFamily)) return E_FAIL;
  if (mappedFamily) *family = mappedFamily;
  return S_OK;
}

// Both outputs are written only after the array is filled, so a failure leaves the caller's values
// as they were.
HRESULT QOREDAKSemanticValidityLight::GetBehaviors(int* count, const IID*** behaviors) try {
  QORBaseUnknown* object = GetExtendedObject();
  if (!count || !behaviors) return E_FAIL;
  const IID* type = nullptr;
  const IID* family = nullptr;
  // Stricter than GetType: both pointers are dereferenced below, so a code without entry fails
  // here.
  if (!MapType(object, type, family) || !type || !family) return E_FAIL;

  // Reference frames and constructed geometry have no behaviour type. An annotation's is set when
  // its attribute string is decoded, on the first request for one of its values: decode it now, so
  // that the list does not depend on what was asked before.
  QORDAKLightBehaviorType behavior = QORDAKLightBehaviorUnknown;
  if (const auto model = QORQuery<QORIDAKLightModel>(object)) {
    QORTieContext(object, QOREDAKLightModelItf::MetaObject(), &QOREDAKLightModelItf::CreateInstance);
    // A failed read costs only the optional entry, not the whole answer; the reset drops whatever
    // the call may have written.
    if (FAILED(model->GetBehaviorType(&behavior))) behavior = QORDAKLightBehaviorUnknown;
  }

  // Type and family come first, so callers find them at indexes 0 and 1.
  std::vector<const IID*> entries = {type, family};
  if (!BehaviorsOf(*type, *family, behavior, entries)) return E_FAIL;
  // The array holds pointers to static IIDs, so the caller frees the array alone and never its
  // elements.
  auto* array = new (std::nothrow) const IID*[entries.size()];
  if (!array) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) array[i] = entries[i];
  *behaviors = array;
  *count = static_cast<int>(entries.size());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKSemanticValidityLight::GetStatus(int* status) {
  if (!status) return E_FAIL;
  const auto light = ExtendedAs<QORIDAKLightObject>();
  unsigned short value = 0;
  // The unsigned short widens to int, so a status is 0 to 65535. Without a light object or a
  // readable status the result is still S_OK, so the caller must set a default first.
  if (light && SUCCEEDED(light->GetStatus(&value))) *status = value;
  return S_OK;
}
