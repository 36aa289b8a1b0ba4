#include "QOREKOVLightPrincipalFeature.h"

#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightModel.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightPrincipalFeature, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightDAK")
QOR_TIE(QORIKOVPrincipalFeature, QOREKOVLightPrincipalFeature)

HRESULT QOREKOVLightPrincipalFeature::GetComplementaryFeatures(QORListValQORBaseUnknown_var& features) try {
  QORBaseUnknown* object = GetExtendedObject();
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  const auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return S_OK;
  QOR_ENSURE_TRUE(SUCCEEDED(model->GetComplementaryFeatures(features)), E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

CATBoolean QOREKOVLightPrincipalFeature::IsPrincipalFeature() try {
  QORListValQORBaseUnknown_var features;
  return SUCCEEDED(GetComplementaryFeatures(features)) && !features.IsEmpty() ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

CATBoolean QOREKOVLightPrincipalFeature::PrincipalFeatureOperation3() { return 0; }

CATBoolean QOREKOVLightPrincipalFeature::PrincipalFeatureOperation4() { return 0; }
