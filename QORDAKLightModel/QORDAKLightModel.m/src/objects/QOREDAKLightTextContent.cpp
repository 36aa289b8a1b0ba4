/*
 * Stores one text on the extended light annotation through one interface and returns it through
 * the other; both are tied to this class, so they share its members.
 */
#include "QOREDAKLightTextContent.h"

QOR_IMPLEMENT_EXTENSION(QOREDAKLightTextContent, QORTypeOfClass::DataExtension, "QORDAKLightDAK")
QOR_TIE_CHAIN(QORIDAKSetTextContent, QOREDAKLightTextContent)
QOR_TIE_CHAIN(QORIDAKTextContent, QOREDAKLightTextContent)

QOREDAKLightTextContent::QOREDAKLightTextContent(QORBaseUnknown* object) : QORExtension(object) {}

QOREDAKLightTextContent::~QOREDAKLightTextContent() { m_isSet = 0; }

HRESULT QOREDAKLightTextContent::SetTextContent(const QORUnicodeString& text) try {
  m_isSet = 1;
  m_text = text;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightTextContent::GetTextContent(QORUnicodeString& text) try {
  // The flag decides, not the length: an empty text that was set comes back with S_OK.
  if (m_isSet != 1) return E_FAIL;
  text = m_text;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
