#include "QOREKOVLightComplementaryFeature.h"

#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightModel.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightComplementaryFeature, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightDAK")
QOR_TIE(QORIKOVComplementaryFeature, QOREKOVLightComplementaryFeature)

HRESULT QOREKOVLightComplementaryFeature::GetPrincipalFeature(QORBaseUnknown_var& feature) try {
  QORBaseUnknown* object = GetExtendedObject();
  QOR_ENSURE_POINTER(object, E_UNEXPECTED);
  const auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return S_OK;
  QOR_ENSURE_TRUE(SUCCEEDED(model->GetPrincipalFeature(feature)), E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

CATBoolean QOREKOVLightComplementaryFeature::IsComplementaryFeature() try {
  QORBaseUnknown_var principal;
  return SUCCEEDED(GetPrincipalFeature(principal)) && principal ? 1 : 0;
} catch (...) {
  QORNoteMemoryFailure();
  return 0;
}

CATBoolean QOREKOVLightComplementaryFeature::ComplementaryFeatureOperation2() { return 0; }
