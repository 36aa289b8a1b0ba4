/*
 * Keeps a list of specifications on the extended set, and separately a flag that only ever goes
 * from 0 to 1.
 */
#include "QOREDAKLightDefaultSpecifications.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightDefaultSpecifications, QORTypeOfClass::DataExtension, "QORDAKLightSet",
                        "QORDAKResultSet")
QOR_TIE_CHAIN(QORIDAKLightDefaultSpecifications, QOREDAKLightDefaultSpecifications)

QOREDAKLightDefaultSpecifications::QOREDAKLightDefaultSpecifications(QORBaseUnknown* object) : QORExtension(object) {}

QOREDAKLightDefaultSpecifications::~QOREDAKLightDefaultSpecifications() = default;

HRESULT QOREDAKLightDefaultSpecifications::SetDefaultSpecifications(QORListValQORBaseUnknown_var& specifications) try {
  // The copy comes before the flag, so if memory runs out here the flag is not raised.
  m_specifications = specifications;
  // Never lowered: after storing one item and then an empty list, GetDefaultSpecifications gives
  // an empty list while HasDefaultSpecifications still answers 1.
  if (!specifications.IsEmpty()) m_hasList = 1;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightDefaultSpecifications::GetDefaultSpecifications(QORListValQORBaseUnknown_var& specifications) try {
  specifications = m_specifications;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

int QOREDAKLightDefaultSpecifications::HasDefaultSpecifications() { return m_hasList; }
