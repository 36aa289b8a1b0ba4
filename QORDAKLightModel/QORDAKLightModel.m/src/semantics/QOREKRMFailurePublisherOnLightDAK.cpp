/*
 * Collects the failures attached to a light annotation and lists them on request. Both add methods
 * append to the same list, one taking a failure component and the other an object that must first
 * be cast to one. The two tied interfaces share this list.
 */
#include "QOREKRMFailurePublisherOnLightDAK.h"

#include "framework/QORAssert.h"

QOR_IMPLEMENT_EXTENSION(QOREKRMFailurePublisherOnLightDAK, QORTypeOfClass::DataExtension, "QORDAKLightDAK")
QOR_TIE(QORIKRFailurePublisher, QOREKRMFailurePublisherOnLightDAK)
QOR_TIE(QORIDAKLightFailurePublisher, QOREKRMFailurePublisherOnLightDAK)

HRESULT QOREKRMFailurePublisherOnLightDAK::AddFailureComponent(QORIKRMFailureComponent_var& failure) try {
  if (!failure) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  m_failures.Append(failure);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREKRMFailurePublisherOnLightDAK::GetFailureComponents(QORListValQORIKRMFailureComponent_var& failures) try {
  // Emptied first, so a list that is used again does not gather the same failures twice.
  failures.RemoveAll();
  failures.Append(m_failures);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREKRMFailurePublisherOnLightDAK::AddFailureHandler(QORBaseUnknown_var& handler) try {
  if (!handler) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  // The cast gives a null handle for an object that is no failure component, hence the second
  // check before anything is appended.
  auto failure = QORIKRMFailureComponent_var::CastTo(handler);
  if (!failure) {
    QOR_REPORT_NULL_HANDLER();
    return E_UNEXPECTED;
  }
  m_failures.Append(failure);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
