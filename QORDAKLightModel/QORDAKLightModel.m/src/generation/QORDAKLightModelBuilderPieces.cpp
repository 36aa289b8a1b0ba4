// Full-model extraction: single pieces of the attribute string, and the geometry paths that outside
// service components compute. The reader takes every token by its position, so each piece writes
// its slot also when the object does not answer it (with the value 0).
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "annotations/QORIDAKCompositeTolerance.h"
#include "annotations/QORIDAKGeomPathServices.h"
#include "annotations/QORIDAKIndividualElementControl.h"
#include "annotations/QORIDAKMaterialCondition.h"
#include "annotations/QORIDAKProjectedToleranceZone.h"
#include "annotations/QORIDAKReciprocity.h"
#include "annotations/QORIDAKShiftedProfileTolerance.h"
#include "annotations/QORIDAKStatisticalTolerancing.h"
#include "annotations/QORIDAKThreadGeometrySpecification.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDatumSimple.h"
#include "framework/QORComponentNumbers.h"
#include "framework/QORMallocPtr.h"
#include "objectmodeler/QORISpecAttrAccess.h"

namespace {
// Two separators share the attribute string: the caret precedes single flags and codes, the other
// precedes the values that describe the tolerance zone. Each piece writes its separator before its
// value, so pieces can be joined without knowing what follows.
const QORUnicodeString kCaret(u"^");
const QORUnicodeString kZoneSeparator(u"@#");

QORUnicodeString Num(int value) { return QORUnicodeString::FromNum(value); }
QORUnicodeString Num(double value) { return QORUnicodeString::FromNum(value); }

// A null vector still writes three slots, each with a zero, which lets callers pass an unread
// vector straight through without shifting the tokens behind it.
void AppendVector(QORUnicodeString& text, const double* vector) {
  for (int k = 0; k < 3; ++k) text += kZoneSeparator + Num(vector ? vector[k] : 0.0);
}
}  // namespace

// Assigns text where the other pieces of this string append, and writes no separator. It therefore
// has to come first: called after another piece on the same string, it would wipe what that piece
// wrote.
HRESULT QORDAKLightModelBuilder::ExtractThreadGeomSpec(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  int value = 0;
  if (const auto threadGeometry = QORIDAKThreadGeometrySpecification_var::CastTo(object)) {
    int read = 0;
    // The value is read into a separate variable and taken over only in the range 1 to 3. A failed
    // read, or a read of 4, leaves 0 in the slot.
    if (SUCCEEDED(threadGeometry->GetThreadGeometrySpecification(&read)) && read >= 1 && read <= 3) value = read;
  }
  text = Num(value);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// An object without this interface still gets its slot, written as "^0"; a null object gives
// E_INVALIDARG and writes no slot at all, so the caller cannot go on with the same string as if
// nothing had happened.
HRESULT QORDAKLightModelBuilder::ExtractReciprocity(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  unsigned char flag = 0;
  // The flag is set back to 0 after a failure because the call may have written to it before
  // failing.
  if (const auto reciprocity = QORIDAKReciprocity_var::CastTo(object))
    if (FAILED(reciprocity->GetReciprocity(&flag))) flag = 0;
  text += kCaret + Num(static_cast<int>(flag));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The slot carries no name, only its place, so the order of calls matters. A reciprocity of 1
// followed by an object without statistical tolerancing yields "^1^0", and swapping the two calls
// would swap their meaning for the reader.
HRESULT QORDAKLightModelBuilder::ExtractStatisticalTolerancing(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  unsigned char flag = 0;
  if (const auto statistical = QORIDAKStatisticalTolerancing_var::CastTo(object))
    if (FAILED(statistical->GetStatisticalTolerancing(&flag))) flag = 0;
  text += kCaret + Num(static_cast<int>(flag));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Follows the flag pattern of ExtractReciprocity: a failed read and an object without a tolerance
// zone both end as "^0", and the reader cannot tell them from a flag that is really 0.
HRESULT QORDAKLightModelBuilder::ExtractAnyCrossSection(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  unsigned char flag = 0;
  if (const auto zone = QORIDAKToleranceZone_var::CastTo(object))
    if (FAILED(zone->GetAnyCrossSection(&flag))) flag = 0;
  text += kCaret + Num(static_cast<int>(flag));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightModelBuilder::ExtractIndividualControl(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  int value = 0;
  if (const auto control = QORIDAKIndividualElementControl_var::CastTo(object)) {
    int read = 0;
    // Just 1 and 2 pass as codes; a read of 3 is written as 0, the same as for an object without
    // this control.
    if (SUCCEEDED(control->GetIndividualElementControl(&read)) && (read == 1 || read == 2)) value = read;
  }
  text += kCaret + Num(value);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The type goes out as it was read, without the range check that ExtractIndividualControl makes,
// so a new type value reaches the reader unchanged. 0 stands for an object that is no such datum
// or a failed read.
HRESULT QORDAKLightModelBuilder::ExtractDatumType(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  int type = 0;
  if (const auto datum = QORIKOVDatumSimple_var::CastTo(object))
    if (FAILED(datum->GetDatumType(&type))) type = 0;
  text += kCaret + Num(type);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightModelBuilder::ExtractControledRadius(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  int value = 0;
  // The value counts only when each step succeeds: the object has attributes, the key exists and
  // the attribute holds a value. If one step fails the slot is 0. The boolean is reduced to 0 or 1
  // so that the token has just two forms.
  if (const auto access = QORISpecAttrAccess_var::CastTo(object))
    if (QORISpecAttrKey_var key = access->GetAttrKey("ControlRadius"))
      if (access->TestAttributeValue(key)) value = access->GetBoolean(key, 0) ? 1 : 0;
  text += kCaret + Num(value);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Although it is a single code like those above, it belongs to the zone values and so takes the
// zone separator. Changing it to a caret would break the split into tokens.
HRESULT QORDAKLightModelBuilder::ExtractMaterialCondition(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  int modifier = 0;
  if (const auto condition = QORIDAKMaterialCondition_var::CastTo(object))
    if (FAILED(condition->GetMaterialCondition(&modifier, 0))) modifier = 0;
  text += kZoneSeparator + Num(modifier);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Writes two slots, the real value and then the integer. The reads are independent: if the first
// fails and the second gives 2, the slots hold zero and 2.
HRESULT QORDAKLightModelBuilder::ExtractCompositeTolerance(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  double value = 0.0;
  int integer = 0;
  if (const auto composite = QORIDAKCompositeTolerance_var::CastTo(object)) {
    if (FAILED(composite->GetCompositeValue(&value))) value = 0.0;
    if (FAILED(composite->GetCompositeInteger(&integer))) integer = 0;
  }
  text += kZoneSeparator + Num(value) + kZoneSeparator + Num(integer);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Writes seven slots in a fixed order: three coordinates of the first point, three of the second,
// then the length. All seven are zero for an object without a projected zone.
HRESULT QORDAKLightModelBuilder::ExtractProjectedToleranceZone(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  double pointA[3] = {0.0, 0.0, 0.0};
  double pointB[3] = {0.0, 0.0, 0.0};
  double length = 0.0;
  if (const auto projected = QORIDAKProjectedToleranceZone_var::CastTo(object)) {
    // One call fills both points, so a failure clears both; otherwise half-written coordinates
    // could reach the string.
    if (FAILED(projected->GetProjectedPoints(pointA, pointB)))
      for (int k = 0; k < 3; ++k) pointA[k] = pointB[k] = 0.0;
    if (FAILED(projected->GetProjectedLength(&length))) length = 0.0;
  }
  AppendVector(text, pointA);
  AppendVector(text, pointB);
  text += kZoneSeparator + Num(length);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Writes ten slots: the shift value and three vectors of three components each. A vector that
// could not be read stays null and AppendVector writes it as zeros, so the count is the same for
// an annotation without a shifted profile.
HRESULT QORDAKLightModelBuilder::ExtractShiftedProfileTolerance(QORBaseUnknown* object, QORUnicodeString& text) try {
  if (!object) return E_INVALIDARG;
  double value = 0.0;
  QORMallocPtr<double> vectorA, vectorB, vectorC;
  if (const auto profile = QORIDAKShiftedProfileTolerance_var::CastTo(object)) {
    if (FAILED(profile->GetShiftValue(&value, 1))) value = 0.0;
    double* a = nullptr;
    const HRESULT readA = profile->GetShiftVectorA(&a);
    // The array is put under a holder before the result is tested, so it is also released when the
    // call fails after allocating. It moves on to vectorA only after a success.
    QORMallocPtr<double> heldA(a);
    if (SUCCEEDED(readA)) vectorA = std::move(heldA);
    double* b = nullptr;
    double* c = nullptr;
    const HRESULT readBC = profile->GetShiftVectorsBC(&b, &c);
    QORMallocPtr<double> heldB(b), heldC(c);
    // The second and third vectors are taken as a pair: if one is missing, both are written as
    // zeros, even if the other was delivered.
    if (SUCCEEDED(readBC) && heldB && heldC) vectorB = std::move(heldB), vectorC = std::move(heldC);
  }
  text += kZoneSeparator + Num(value);
  AppendVector(text, vectorA.get());
  AppendVector(text, vectorB.get());
  AppendVector(text, vectorC.get());
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Checks the three pointers, then leaves the work to the path services and hands their result code
// on unchanged, so a failure of the services and a failure to create them both reach the caller as
// failed codes.
HRESULT QORDAKLightModelBuilder::ExtractGeomPathId(QORIRGE* rge, QORPathElement* path, QORRawCollPV* paths) try {
  if (!rge || !path || !paths) return E_FAIL;
  QORIDAKGeomPathServices_var services;
  if (FAILED(QORDAKInstantiateComponent(QORDAKGeomPathServicesComponent, IID_QORIDAKGeomPathServices,
                                        services.OutVoid())) ||
      !services)
    return E_FAIL;
  return services->GetRGEGeomPathId(rge, path, paths);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// This overload needs no geometry object and returns integer identifiers. It asks for the same
// interface as the other overload but creates it from a different component.
HRESULT QORDAKLightModelBuilder::ExtractGeomPathId(QORPathElement* path, QORRawCollint& ids) try {
  if (!path) return E_FAIL;
  QORIDAKGeomPathServices_var services;
  if (FAILED(QORKOVInstantiateComponent(QORKOVGeomPathServicesComponent, IID_QORIDAKGeomPathServices,
                                        services.OutVoid())) ||
      !services)
    return E_FAIL;
  return services->GetGeomPathId(path, ids);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
