// Full-model extraction: reframe area, type and version of views (and captures), full or light.
#include "QORDAKLightModelBuilder.h"
#include "annotations/QORIDAKView.h"
#include "annotations/QORIDAKViewDefinition.h"
#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightCapture.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightView.h"
#include "objectmodeler/QORIEarlySpec.h"
#include "objectmodeler/QORISpecAttrAccess.h"
#include "ttrs/QORITTRSVersionningServices.h"

namespace {
// The light view type code of a view definition kind; 0 for a kind with none.
unsigned short TypeOfDefinition(int kind) {
  // Kinds 1, 9 and 10 give codes 1 to 3, the same codes TypeOfViewType gives; kinds 2 to 6 give
  // the kind plus 2, so 4 becomes 6. Kinds 7 and 8 have no code.
  switch (kind) {
    case 1:
      return 1;
    case 2:
      return 4;
    case 3:
      return 5;
    case 4:
      return 6;
    case 5:
      return 7;
    case 6:
      return 8;
    case 9:
      return 2;
    case 10:
      return 3;
    default:
      return 0;
  }
}

// The light view type code of a view type; 0 for a type with none.
unsigned short TypeOfViewType(int viewType) {
  switch (viewType) {
    case 0:
      return 1;
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      return 0;
  }
}
}  // namespace

// The area counts as valid only when width and length are both above zero; the corner may be
// anywhere. The outputs are cleared first, so the S_OK cases without an area leave zeros and valid
// 0.
HRESULT QORDAKLightModelBuilder::ExtractReframeArea(QORBaseUnknown* view, unsigned char& valid, double& cornerX,
                                                    double& cornerY, double& width, double& length) try {
  QOR_ENSURE_POINTER(view, E_UNEXPECTED);
  valid = 0;
  cornerX = cornerY = width = length = 0.0;

  // Light objects end in this branch. One that is no view, such as a capture, gets an invalid area
  // and is not searched for spec attributes.
  if (QORIDAKLightObject_var::CastTo(view)) {
    const auto light = QORIDAKLightView_var::CastTo(view);
    if (!light) return S_OK;
    double x = 0.0, y = 0.0, w = 0.0, l = 0.0;
    const HRESULT read = light->GetReframeArea(&x, &y, &w, &l);
    QOR_ENSURE_TRUE(SUCCEEDED(read), E_UNEXPECTED);
    // A success code other than S_OK means there is no area to take, so the zeros set above
    // remain.
    if (read == S_OK) {
      cornerX = x;
      cornerY = y;
      width = w;
      length = l;
      valid = width > 0.0 && length > 0.0 ? 1 : 0;
    }
    return S_OK;
  }

  const auto early = QORIEarlySpec_var::CastTo(view);
  if (!early) return S_OK;
  QORBaseUnknown_var feature;
  early->GetAttributeFeature("ReframeArea", feature);
  if (!feature) return S_OK;
  const auto access = QORISpecAttrAccess_var::CastTo(feature);
  if (!access) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  const char* const keys[4] = {"CornerX", "CornerY", "Width", "Length"};
  double* const outputs[4] = {&cornerX, &cornerY, &width, &length};
  // The four attributes are required once the feature exists. If "Width" has no value, both corner
  // values are already stored, but valid is still 0 and the result is E_UNEXPECTED.
  for (int k = 0; k < 4; ++k) {
    const QORISpecAttrKey_var key = access->GetAttrKey(keys[k]);
    if (!key) {
      QOR_REPORT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    QOR_ENSURE_TRUE(access->TestAttributeValue(key), E_UNEXPECTED);
    *outputs[k] = access->GetDouble(key, 0);
  }
  valid = width > 0.0 && length > 0.0 ? 1 : 0;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// type is overwritten only by a nonzero code, so the value the caller passes in is the default. A
// definition takes precedence: if its kind has no code, the view type is not tried as a
// substitute.
HRESULT QORDAKLightModelBuilder::ExtractViewType(QORBaseUnknown* view, unsigned short& type) try {
  if (!view) return E_FAIL;
  const auto annotationView = QORIDAKView_var::CastTo(view);
  if (!annotationView) return S_OK;
  QORIDAKViewDefinition_var definition;
  if (SUCCEEDED(annotationView->GetViewDefinition(definition.Out())) && definition) {
    int kind = 0;
    if (SUCCEEDED(definition->GetDefinitionKind(&kind)))
      if (const unsigned short code = TypeOfDefinition(kind); code != 0) type = code;
    return S_OK;
  }
  int viewType = 0;
  annotationView->GetViewType(&viewType);
  if (const unsigned short code = TypeOfViewType(viewType); code != 0) type = code;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

// Light views and captures know their own version; other objects are asked through the versioning
// services. A failed version read still gives S_OK and leaves version as the caller set it.
HRESULT QORDAKLightModelBuilder::ExtractVersion(QORBaseUnknown* object, int& version) try {
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  if (const auto view = QORIDAKLightView_var::CastTo(object)) {
    int read = 0;
    if (SUCCEEDED(view->GetVersion(&read))) version = read;
    return S_OK;
  }
  if (const auto capture = QORIDAKLightCapture_var::CastTo(object)) {
    int read = 0;
    if (SUCCEEDED(capture->GetVersion(&read))) version = read;
    return S_OK;
  }
  QORITTRSVersionningServices_var services;
  CreateQORITTRSVersionningServices(services.Out());
  QOR_ENSURE_POINTER(services, E_UNEXPECTED);
  // The services call also delivers a level, which is not passed on.
  int level = 0;
  int read = 0;
  if (SUCCEEDED(services->GetObjectVersion(object, level, read))) version = read;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
