#include "QORECCPableDAKLight.h"

#include "framework/QORMsgCatalog.h"

QOR_IMPLEMENT_EXTENSION(QORECCPableDAKLight, QORTypeOfClass::CacheExtension, QORInterfaceMetaObject<QORICCPable>(),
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

HRESULT QORECCPableDAKLight::CanBeDeleted(QORBaseUnknown* /*object*/, int* allowed, QORUnicodeString& message) {
  return Refuse(allowed, message, "QORDAKLight.ResultCantBeDeletedMessage");
}

HRESULT QORECCPableDAKLight::CanBeCopied(QORBaseUnknown* /*object*/, int* allowed, QORUnicodeString& message) {
  return Refuse(allowed, message, "QORDAKLight.ResultCantBeCopiedMessage");
}
