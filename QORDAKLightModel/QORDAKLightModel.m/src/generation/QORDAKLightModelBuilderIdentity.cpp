// Full-model extraction: identity, kind and values of an annotation.
#include <cmath>
#include <memory>

#include "QORDAKLightModelBuilder.h"
#include "QORDAKTypeMapping.h"
#include "annotations/QORIDAKDatumTarget.h"
#include "annotations/QORIDAKDefaultAnnotation.h"
#include "annotations/QORIDAKDimension.h"
#include "annotations/QORIDAKDimensionLimits.h"
#include "annotations/QORIDAKFreeState.h"
#include "annotations/QORIDAKParallelToScreen.h"
#include "annotations/QORIDAKSemanticValidity.h"
#include "annotations/QORIDAKTextContent.h"
#include "annotations/QORIDAKToleranceZone.h"
#include "annotations/QORIKOVDimensionValues.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORINavigateObject.h"

namespace {
// What ExtractValue answers for an object that is neither a tolerance nor a dimension: not 0, and
// written as "0" by the double form.
constexpr double kNoValue = 1e-5;
}  // namespace

// An object without an alias interface is no error: the answer is S_OK and alias keeps what the
// caller put in it.
HRESULT QORDAKLightModelBuilder::ExtractAlias(QORBaseUnknown* object, QORUnicodeString& alias) try {
  if (!object) return E_FAIL;
  if (const auto named = QORIAlias_var::CastTo(object)) alias = named->GetAlias();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightModelBuilder::ExtractNodeName(QORBaseUnknown* object, QORUnicodeString& name) try {
  if (!object) return E_FAIL;
  const auto navigate = QORINavigateObject_var::CastTo(object);
  if (!navigate) return S_OK;
  std::unique_ptr<QORListValQORUnicodeString> names;
  navigate->GetIdentificators(names);
  // The list counts from 1, so with a single name the size check passes and entry 1 is that name.
  // With no names, name stays as the caller set it.
  if (names && names->Size() >= 1) name = (*names)[1];
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Answers S_OK on every path, a null object and an exception included. The type is assigned last,
// so a caller that must notice a missing one has to preset it and compare.
HRESULT QORDAKLightModelBuilder::ExtractType(QORBaseUnknown* object, unsigned short& type) try {
  if (!object) return S_OK;
  const auto validity = QORIDAKSemanticValidity_var::CastTo(object);
  if (!validity) return S_OK;
  const IID* family = nullptr;
  if (FAILED(validity->GetSuperType(&family)) || !family) return S_OK;
  const IID* typeIID = nullptr;
  if (FAILED(validity->GetType(&typeIID)) || !typeIID) return S_OK;
  std::uint16_t code = 0;
  // A pair of type and family that the mapping does not know still gives a code,
  // QORDAKUnknownTypeCode, which differs from the untouched value left when the object names no
  // type at all.
  if (FAILED(QORDAKTypeMapping::GetTypeMapping(typeIID, family, code))) code = QORDAKUnknownTypeCode;
  type = code;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// As with ExtractType, the answer is S_OK whatever happens, and status changes only after a
// successful read.
HRESULT QORDAKLightModelBuilder::ExtractStatus(QORBaseUnknown* object, unsigned short& status) try {
  if (const auto validity = QORIDAKSemanticValidity_var::CastTo(object)) {
    int read = 0;
    if (SUCCEEDED(validity->GetStatus(&read))) status = static_cast<unsigned short>(read);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return S_OK;
}

// S_FALSE with subType 0 marks an object that has no dimension values; a dimension gets 1 or 2.
HRESULT QORDAKLightModelBuilder::ExtractSubType(QORBaseUnknown* object, unsigned short& subType) try {
  subType = 0;
  const auto values = QORIKOVDimensionValues_var::CastTo(object);
  if (!values) return S_FALSE;
  // The preset makes a read that sets nothing count as kind 1. Any other kind, say 0 or 3, gives
  // subtype 2.
  int kind = 1;
  values->GetDimensionKind(&kind);
  subType = kind == 1 ? 1 : 2;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The code is 0, along with E_FAIL, for an object without the default annotation interface, 1 for
// one that has it but is not flagged as default, and 10 plus its number for a default annotation:
// number 3 gives 13.
HRESULT QORDAKLightModelBuilder::ExtractDefAnnot(QORBaseUnknown* object, int* code) try {
  if (!object || !code) return E_FAIL;
  *code = 0;
  const auto defaultAnnotation = QORIDAKDefaultAnnotation_var::CastTo(object);
  if (!defaultAnnotation) return E_FAIL;
  *code = 1;
  int flag = -1;
  defaultAnnotation->IsDefaultAnnotation(&flag);
  if (flag == 1) {
    // If the read sets no number, the preset -1 gives code 9, which stays apart from 1 and from
    // the codes of numbers from 0 up.
    int number = -1;
    defaultAnnotation->GetDefaultAnnotationNumber(&number, 0);
    *code = 10 + number;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Only a light object that also has text content fills text. Anything else but null answers
// S_FALSE and leaves text alone, so callers must tell S_FALSE from S_OK, which SUCCEEDED does not.
HRESULT QORDAKLightModelBuilder::GetValidationString(QORBaseUnknown* object, QORUnicodeString& text) try {
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  if (!QORIDAKLightObject_var::CastTo(object)) return S_FALSE;
  const auto content = QORIDAKTextContent_var::CastTo(object);
  if (!content) return S_FALSE;
  content->GetTextContent(text);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// A tolerance gives its zone value and a dimension the distance between its two limits: 0.5 and
// -0.25 give 0.75, in whichever order they come. The zone is asked for first, so it wins for an
// object that answers both.
HRESULT QORDAKLightModelBuilder::ExtractValue(QORBaseUnknown* object, double* value) try {
  if (!object || !value) return E_FAIL;
  if (const auto zone = QORIDAKToleranceZone_var::CastTo(object)) {
    // A zone whose read sets nothing thus answers the same as an object without a value.
    double read = kNoValue;
    zone->GetValue(&read, 1);
    *value = read;
  } else if (const auto limits = QORIDAKDimensionLimits_var::CastTo(object)) {
    double limit1 = 0.0;
    double limit2 = 0.0;
    limits->GetLimits(&limit1, &limit2);
    *value = std::fabs(limit1 - limit2);
  } else {
    *value = kNoValue;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// The preset -1 means no free state and is set before the null check, so it holds on failure too.
// A failed read also stays -1 here, while WriteTolerance falls back to 1.
HRESULT QORDAKLightModelBuilder::ExtractFreeState(QORBaseUnknown* object, int& freeState) try {
  freeState = -1;
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  // Only a dimension carries its free state here; a tolerance writes its own in the attribute string.
  if (!QORIDAKDimension_var::CastTo(object)) return S_OK;
  if (const auto state = QORIDAKFreeState_var::CastTo(object)) {
    int read = -1;
    if (SUCCEEDED(state->GetFreeState(&read))) freeState = read;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Anything that is not a datum target, or whose flag cannot be read, counts as not movable.
HRESULT QORDAKLightModelBuilder::ExtractMovable(QORBaseUnknown* object, unsigned char& movable) try {
  movable = 0;
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  if (const auto target = QORIDAKDatumTarget_var::CastTo(object)) {
    unsigned char read = 0;
    if (SUCCEEDED(target->GetMovable(&read))) movable = read;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightModelBuilder::ExtractParallelOnScreen(QORBaseUnknown* object, unsigned char& parallel,
                                                         unsigned char& zoomable) try {
  // Null and an object without the screen interface get the same answer, and both flags keep the
  // caller's values.
  if (!object) return E_INVALIDARG;
  const auto screen = QORIDAKParallelToScreen_var::CastTo(object);
  if (!screen) return E_INVALIDARG;
  unsigned char readParallel = 0;
  if (FAILED(screen->IsParallelToScreen(&readParallel))) readParallel = 0;
  unsigned char readZoomable = 0;
  if (FAILED(screen->IsZoomable(&readZoomable))) readZoomable = 0;
  // The two reads fall back to 0 independently, and both flags are stored together once neither
  // can fail any more.
  parallel = readParallel;
  zoomable = readZoomable;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
