#pragma once
#include "failures/QORIDAKLightFailurePublisher.h"
#include "failures/QORIKRFailurePublisher.h"
#include "framework/QORExtension.h"
#include "framework/QORTie.h"

// The failures that other modules attach to a light annotation, kept in the order attached (the
// same failure attached twice is listed twice) and released with the annotation.
class QOREKRMFailurePublisherOnLightDAK : public QORExtension,
                                          public QORIKRFailurePublisher,
                                          public QORIDAKLightFailurePublisher {
  QOR_DECLARE_EXTENSION(QOREKRMFailurePublisherOnLightDAK)
 public:
  using QORExtension::QORExtension;

  // S_OK; a null handle is reported and answers E_UNEXPECTED, attaching nothing.
  HRESULT AddFailureComponent(QORIKRMFailureComponent_var& failure) override;
  // Empties the caller's list, then appends every attached failure in order; S_OK.
  HRESULT GetFailureComponents(QORListValQORIKRMFailureComponent_var& failures) override;
  // Attaches an object that is a failure component; S_OK. A null object or one that is no failure
  // component is reported and answers E_UNEXPECTED, attaching nothing.
  HRESULT AddFailureHandler(QORBaseUnknown_var& handler) override;

 private:
  QORListValQORIKRMFailureComponent_var m_failures;
};
