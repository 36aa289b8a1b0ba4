#pragma once
#include "annotations/QORIDAKSetISODefaultSpecifications.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// The ISO default specifications of a light set or result set, computed on each call from the
// default specifications the set stores (QORIDAKLightDefaultSpecifications) through the component
// "QOREDAKISOSpecServices". The set's specifications are read-only here: every setter changes
// nothing. Every answer that is not a failure is S_QOR_DONE.
//
// A getter fails (E_UNEXPECTED, reported) only when the set, its stored specifications or their list
// cannot be reached; an item that cannot be read, or for which the component cannot be made or
// fails, is reported and passed over.
class QOREDAKLightSetISODefaultSpecifications : public QORExtension, public QORIDAKSetISODefaultSpecifications {
  QOR_DECLARE_EXTENSION(QOREDAKLightSetISODefaultSpecifications)
 public:
  using QORExtension::QORExtension;

  // The operator of the last "SizeOperator" item whose representation shows symbols of the kind
  // asked; -1 when there is none. An item whose subtype names the other kind ("Angular" for the
  // linear operator, "Linear" for the angular one) is not read.
  HRESULT GetLinearSizeOperator(int& value) override;
  HRESULT SetLinearSizeOperator(int value) override;
  HRESULT GetAngularSizeOperator(int& value) override;
  HRESULT SetAngularSizeOperator(int value) override;
  // The form association of the first "FormAssociation" item of subtype "General" whose value text
  // the component reads; -1 when there is none.
  HRESULT GetFormAssociation(int& value) override;
  HRESULT SetFormAssociation(int value) override;
  // Whether a "ToleranceFeatureFiltering" item's subtype gives the index (present is 0 first).
  HRESULT HasToleranceFeatureFiltering(int index, unsigned char& present) override;
  HRESULT SetToleranceFeatureFilteringFlag(int index, unsigned char present) override;
  // The value text of the last such item of the index; the caller's text is kept when there is none.
  HRESULT GetToleranceFeatureFiltering(int index, QORUnicodeString& value) override;
  HRESULT SetToleranceFeatureFiltering(int index, const QORUnicodeString& value) override;

 private:
  // The size operators of the kind named ("Linear" or "Angular") into `linear` or `angular`, both
  // -1 once the list is read. S_OK, or the failure of reading the list.
  HRESULT ComputeSizeOperator(const char* name, int& linear, int& angular);
};
