#include "QORDAKLightParserUtil.h"

#include "QORIDAKLightSet.h"

HRESULT QORDAKLightParserUtil::GenerateLightModel(const char* text, QORBaseUnknown* base, QORIDAKLightSet** set) {
  (void)base;
  if (set) *set = nullptr;
  if (!text || !set) return E_INVALIDARG;
  return E_FAIL;
}

HRESULT QORDAKLightParserUtil::GenerateLightModelFromBase(QORUnicodeString& text, QORBaseUnknown* base,
                                                          QORIDAKLightSet*& set, unsigned char flag, char* buffer,
                                                          int length, int compressedLength) {
  (void)text;
  (void)base;
  (void)flag;
  (void)buffer;
  (void)length;
  (void)compressedLength;
  set = nullptr;
  return E_FAIL;
}
