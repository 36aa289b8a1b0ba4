/*
 * Serves the URLs of a light annotation from a list filled in the constructor. Later calls hand
 * out copies or the count without reading the attribute string again, while the name and linkable
 * object are queried afresh on each call.
 */
#include "QORELOQURLLinkLight.h"

#include <new>

#include "QORDAKLightAttributeReader.h"
#include "framework/QORMallocPtr.h"
#include "lightkernel/QORIDAKLightModel.h"
#include "objectmodeler/QORIAlias.h"
#include "objectmodeler/QORILinkableObject.h"

QOR_IMPLEMENT_EXTENSION(QORELOQURLLinkLight, QORTypeOfClass::DataExtension, "QORDAKLightDAK")
QOR_TIE(QORILOQURLLink, QORELOQURLLinkLight)

QORELOQURLLinkLight::QORELOQURLLinkLight(QORBaseUnknown* object) : QORExtension(object) {
  auto model = QORQuery<QORIDAKLightModel>(object);
  // Each early return leaves the count 0 and the list empty.
  if (!model) return;
  char16_t* raw = nullptr;
  if (FAILED(model->GetAttributes(&raw)) || !raw) return;
  // Owns the raw buffer from here, so it is released even if reading the URLs throws.
  const QORMallocPtr<char16_t> attributes(raw);
  m_urls = QORDAKLightAttributeReader::ReadURLs(QORUnicodeString(attributes.get()));
  m_count = m_urls.Size();
}

HRESULT QORELOQURLLinkLight::AddURL(const QORUnicodeString& /*url*/) { return S_OK; }

HRESULT QORELOQURLLinkLight::RemoveURL(const QORUnicodeString& /*url*/) { return S_OK; }

HRESULT QORELOQURLLinkLight::GetURLList(std::unique_ptr<QORListValQORUnicodeString>& list) try {
  list.reset();
  // The old list is already gone, so a throw here leaves the caller with null.
  list = std::make_unique<QORListValQORUnicodeString>(m_urls);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORELOQURLLinkLight::GetURLCount(int* count) {
  if (!count) return E_FAIL;
  *count = m_count;
  return S_OK;
}

HRESULT QORELOQURLLinkLight::Operation6() { return S_OK; }

QORUnicodeString QORELOQURLLinkLight::GetLinkName() try {
  auto alias = ExtendedAs<QORIAlias>();
  return alias ? alias->GetAlias() : QORUnicodeString();
} catch (...) {
  QORNoteMemoryFailure();
  return QORUnicodeString();
}

HRESULT QORELOQURLLinkLight::GetLinkableObject(QORILinkableObject** object) {
  if (!object) return E_FAIL;
  *object = nullptr;
  // Every failure code of the query is narrowed to E_FAIL.
  return SUCCEEDED(QORQueryInto(GetExtendedObject(), object)) ? S_OK : E_FAIL;
}
