#include "QOREDAKLightDefaultSpecifications.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightDefaultSpecifications, QORTypeOfClass::DataExtension, QORBaseUnknown::MetaObject(),
                        "QORDAKLightSet", "QORDAKResultSet")
QOR_TIE_CHAIN(QORIDAKLightDefaultSpecifications, QOREDAKLightDefaultSpecifications)

QOREDAKLightDefaultSpecifications::QOREDAKLightDefaultSpecifications(QORBaseUnknown* object) : QORExtension(object) {}

QOREDAKLightDefaultSpecifications::~QOREDAKLightDefaultSpecifications() = default;

HRESULT QOREDAKLightDefaultSpecifications::SetDefaultSpecifications(QORListValQORBaseUnknown_var& specifications) {
  m_specifications = specifications;
  if (!specifications.IsEmpty()) m_hasList = 1;
  return S_OK;
}

HRESULT QOREDAKLightDefaultSpecifications::GetDefaultSpecifications(QORListValQORBaseUnknown_var& specifications) {
  specifications = m_specifications;
  return S_OK;
}

int QOREDAKLightDefaultSpecifications::HasDefaultSpecifications() { return m_hasList; }
