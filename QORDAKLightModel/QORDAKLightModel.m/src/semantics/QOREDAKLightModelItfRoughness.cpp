/*
 * Each call fetches the attribute string anew and has the reader pick one piece from it, so
 * nothing is cached here between calls. GetFirstValue fails when its value cannot be read, while
 * GetSecondValue answers S_OK once attributes exist.
 */
#include "QORDAKLightAttributeReader.h"
#include "QOREDAKLightModelItf.h"

// The roughness values of a light annotation, read from its attribute string as it is now.

HRESULT QOREDAKLightModelItf::GetFirstValue(int* value) try {
  if (!value) return E_FAIL;
  const WideText attributes = CurrentAttributes();
  if (!attributes) return E_FAIL;
  return QORDAKLightAttributeReader::ReadRoughnessFirstValue(QORUnicodeString(attributes.get()), value) ? S_OK : E_FAIL;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetSecondValue(int* value) try {
  if (!value) return E_FAIL;
  const WideText attributes = CurrentAttributes();
  if (!attributes) return E_FAIL;
  QORDAKLightAttributeReader::ReadRoughnessSecondValue(QORUnicodeString(attributes.get()), value);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QOREDAKLightModelItf::GetRoughnessText(int index, char16_t** text) try {
  if (!text) return E_FAIL;
  const WideText attributes = CurrentAttributes();
  if (!attributes) return S_OK;
  QORUnicodeString piece;
  // A missing attribute string or piece is no error here: the answer is S_OK with text untouched,
  // so a caller should set its pointer to null first.
  if (!QORDAKLightAttributeReader::ReadRoughnessText(QORUnicodeString(attributes.get()), index, &piece)) return S_OK;
  return CopyOut(piece, text);
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
