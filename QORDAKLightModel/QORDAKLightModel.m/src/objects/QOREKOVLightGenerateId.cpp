#include "QOREKOVLightGenerateId.h"

#include <string>

#include "framework/QORAssert.h"
#include "lightkernel/QORIDAKLightObject.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "objectmodeler/QOROMBBase64Converter.h"
#include "objectmodeler/QOROMBWOnLinkable.h"

QOR_IMPLEMENT_EXTENSION(QOREKOVLightGenerateId, QORTypeOfClass::CodeExtension, "QORDAKLightView", "QORDAKLightCapture",
                        "QORDAKLightCG", "QORDAKLightRefFrame", "QORDAKLightDAK")
QOR_LTIE(QORIKOVGenerateId, QOREKOVLightGenerateId)

namespace {

// Sets with a UUId up to this length come from light models only and have no Base64 identifier.
constexpr int kShortUUIdLength = 40;

// The bytes of the set's Base64 UUId; a text that does not decode is reported and gives none.
bool DecodeSetUUId(const QORUnicodeString& uuid, _SEQUENCE_octet& bytes) {
  if (FAILED(QOROMBBase64Converter::Base64StringToSequence(uuid, -1, bytes))) {
    QOR_REPORT(QOR_ASSERT_BOOL, "UUId is not Base64");
    return false;
  }
  return !bytes.empty();
}

// The bytes of an object's UUId: decoded when it is Base64, else the bytes of the text itself, so
// that objects whose UUIds are not Base64 (the factory's decimal ones) keep identifiers of their own.
_SEQUENCE_octet ObjectUUIdBytes(const QORUnicodeString& uuid) {
  _SEQUENCE_octet bytes;
  if (SUCCEEDED(QOROMBBase64Converter::Base64StringToSequence(uuid, -1, bytes)) && !bytes.empty()) return bytes;
  const std::string text = uuid.ConvertToUTF8();
  bytes.bytes.assign(text.begin(), text.end());
  return bytes;
}

}  // namespace

HRESULT QOREKOVLightGenerateId::GenerateId(QORBaseUnknown** id) try {
  if (!id) return E_INVALIDARG;
  auto light = ExtendedAs<QORIDAKLightObject>();
  if (!light) return E_FAIL;
  QORIDAKLightSet_var set;
  if (FAILED(light->GetLightSet(set.Out())) || !set) return E_FAIL;
  auto setObject = QORIDAKLightObject_var::CastTo(set.get());
  QORUnicodeString setUUId;
  if (!setObject || FAILED(setObject->GetUUId(setUUId)) || setUUId.GetLengthInChar() <= kShortUUIdLength) return E_FAIL;
  _SEQUENCE_octet setBytes;
  if (!DecodeSetUUId(setUUId, setBytes)) return E_FAIL;
  QORUnicodeString objectUUId;
  if (FAILED(light->GetUUId(objectUUId)) || objectUUId.IsEmpty()) return E_FAIL;
  *id = QORMake<QOROMBWOnLinkable>(setBytes, ObjectUUIdBytes(objectUUId)).Detach();
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
