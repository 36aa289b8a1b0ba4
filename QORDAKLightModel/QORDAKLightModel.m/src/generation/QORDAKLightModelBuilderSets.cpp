// Full-model extraction: reference standards and ISO default specifications of an annotation set.
#include "QORDAKLightModelBuilder.h"
#include "annotations/QORDAKAnnotSetReferenceStd.h"
#include "annotations/QORIDAKISOSpecServices.h"
#include "annotations/QORIDAKSetISODefaultSpecifications.h"
#include "annotations/QORIKOVSet.h"
#include "framework/QORAssert.h"
#include "framework/QORFillDictionary.h"
#include "visualization/QORRep.h"

namespace {
// Size at which the size-operator representations are drawn.
constexpr float kSizeOperatorSize = 10.0F;
}  // namespace

HRESULT QORDAKLightModelBuilder::ExtractAnnotSetStandards(QORBaseUnknown* set,
                                                          QORListValQORBaseUnknown_var& standards) try {
  QOR_ENSURE_POINTER(set, E_UNEXPECTED);
  const auto kovSet = QORIKOVSet_var::CastTo(set);
  if (!kovSet) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  QORListValQORUnicodeString texts;
  kovSet->GetReferenceStandards(texts);
  const int size = texts.Size();
  QOR_ENSURE_TRUE(size % 3 == 0, E_UNEXPECTED);
  for (int i = 1; i <= size - 2; i += 3) {
    auto standard = QORMake<QORDAKAnnotSetReferenceStd>(texts[i], texts[i + 1], texts[i + 2]);
    const QORBaseUnknown_var handle(standard.get());
    if (!handle) {
      QOR_REPORT_NULL_HANDLER();
      return E_UNEXPECTED;
    }
    standards.Append(handle);
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKLightModelBuilder::ExtractISODefaultSpec(
    QORBaseUnknown* set, QORRep** linearRep, QORRep** angularRep, QORUnicodeString& formAssociation,
    unsigned char& allFlag, QORUnicodeString& allValue, unsigned char& formFlag, QORUnicodeString& formValue,
    unsigned char& orientationFlag, QORUnicodeString& orientationValue, unsigned char& locationFlag,
    QORUnicodeString& locationValue, QORListValQORBaseUnknown_var& linearSymbols,
    QORListValQORBaseUnknown_var& angularSymbols, unsigned char& hasSpecifications) try {
  QOR_ENSURE_POINTER(set, E_UNEXPECTED);
  hasSpecifications = 0;
  const auto specifications = QORIDAKSetISODefaultSpecifications_var::CastTo(set);
  if (!specifications) return S_OK;
  hasSpecifications = 1;

  // The services turn the set's numbers into symbols, representations and texts. A step that fails
  // is reported and skips its own value only: the other values of the set are still read.
  QORIDAKISOSpecServices_var services;
  if (FAILED(QORInstantiateComponent("QOREDAKISOSpecServices", IID_QORIDAKISOSpecServices, services.OutVoid()))) {
    QOR_REPORT_BOOL();
  } else if (!services) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }

  const auto sizeOperator = [&](bool angular, QORListValQORBaseUnknown_var& symbols, QORRep** rep) {
    int value = 0;
    const HRESULT read =
        angular ? specifications->GetAngularSizeOperator(value) : specifications->GetLinearSizeOperator(value);
    if (FAILED(read)) return false;
    const HRESULT listed = angular ? services->GetAngularSizeOperatorSymbols(value, symbols)
                                   : services->GetLinearSizeOperatorSymbols(value, symbols);
    if (FAILED(listed)) return false;
    QORRep* made = nullptr;
    if (FAILED(services->BuildSizeOperatorRep(symbols, &made, kSizeOperatorSize))) {
      if (made) made->Destroy();
      return false;
    }
    // The new representation is the caller's (a representation already there is not ours to end).
    if (rep)
      *rep = made;
    else if (made)
      made->Destroy();
    return true;
  };
  if (services) {
    if (!sizeOperator(false, linearSymbols, linearRep)) QOR_REPORT_BOOL();
    if (!sizeOperator(true, angularSymbols, angularRep)) QOR_REPORT_BOOL();
    int form = 0;
    if (FAILED(specifications->GetFormAssociation(form)) ||
        FAILED(services->GetFormAssociationText(form, formAssociation)))
      QOR_REPORT_BOOL();
  }

  // The all-features, form, orientation and location filterings; these reads are not reported.
  unsigned char* flags[4] = {&allFlag, &formFlag, &orientationFlag, &locationFlag};
  QORUnicodeString* values[4] = {&allValue, &formValue, &orientationValue, &locationValue};
  for (int k = 0; k < 4; ++k) {
    unsigned char present = 0;
    if (SUCCEEDED(specifications->HasToleranceFeatureFiltering(k, present))) {
      *flags[k] = present;
      if (present) specifications->GetToleranceFeatureFiltering(k, *values[k]);
    }
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
