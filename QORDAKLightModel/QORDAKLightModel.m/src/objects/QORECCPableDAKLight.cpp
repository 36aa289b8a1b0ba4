#include "QORECCPableDAKLight.h"

#include "framework/QORMsgCatalog.h"

QOR_IMPLEMENT_EXTENSION_FROM(QORECCPableDAKLight, QORTypeOfClass::CacheExtension, QORInterfaceMetaObject<QORICCPable>(),
                             "QORDAKLightDAK", "QORDAKLightView", "QORDAKLightRefFrame", "QORDAKLightCapture",
                             "QORDAKLightCG")
QOR_BOA(QORICCPable, QORECCPableDAKLight)

namespace {

constexpr const char* kCatalog = "QORDAKLight";

HRESULT Refuse(int* allowed, QORUnicodeString& message, const char* key) {
  if (!allowed) return E_INVALIDARG;
  *allowed = 0;
  message = QORMsgCatalog::BuildMessage(kCatalog, key, nullptr, 0, QORUnicodeString());
  return S_OK;
}

}  // namespace

HRESULT QORECCPableDAKLight::CanBeDeleted(QORBaseUnknown* /*object*/, int* allowed, QORUnicodeString& message) try {
  return Refuse(allowed, message, "QORDAKLight.ResultCantBeDeletedMessage");
} catch (...) {
  QORNoteMemoryFailure();
  // The refusal stands (the flag is 0); only the message is missing.
  return S_OK;
}

HRESULT QORECCPableDAKLight::CanBeCopied(QORBaseUnknown* /*object*/, int* allowed, QORUnicodeString& message) try {
  return Refuse(allowed, message, "QORDAKLight.ResultCantBeCopiedMessage");
} catch (...) {
  QORNoteMemoryFailure();
  // The refusal stands (the flag is 0); only the message is missing.
  return S_OK;
}
