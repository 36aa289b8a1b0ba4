#include "QOREKOVLightComplementaryFeature.h"

#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightModel.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightComplementaryFeature, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightDAK")
QOR_TIE(QORIKOVComplementaryFeature, QOREKOVLightComplementaryFeature)

HRESULT QOREKOVLightComplementaryFeature::GetPrincipalFeature(QORBaseUnknown_var& feature) try {
  QORBaseUnknown* object = GetExtendedObject();
  if (!object) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  const auto model = QORQuery<QORIDAKLightModel>(object);
  if (!model) return S_OK;
  if (FAILED(model->GetPrincipalFeature(feature))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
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
