// QORDAKLightServices, generation half: representations and thumbnails as Base64 texts.
#include <cstdlib>
#include <memory>
#include <string>

#include "QORDAKLightServices.h"
#include "annotations/QORIKOVSet.h"
#include "annotations/QORIKOVThumbnail.h"
#include "framework/QORAssert.h"
#include "framework/QORCodePage.h"
#include "framework/QORMallocPtr.h"
#include "visualization/QORRep.h"
#include "visualization/QORWriteSceneGraph.h"

namespace {
// The QVR setting every scene-graph write of the light model passes.
constexpr int kSceneGraphSetting = 40;

// The Base64 text of the bytes: exactly 4 * ceil(n / 3) characters, no terminator inside. An
// encoder failure gives the empty text.
QORUnicodeString Base64Text(const char* bytes, std::size_t length) {
  char* raw = nullptr;
  if (QORCodePage::ConvertToBase64(bytes, length, &raw) < 0) {
    std::free(raw);
    return {};
  }
  QORMallocPtr<char> encoded(raw);
  if (!encoded) return {};
  // The alphabet is ASCII: the characters are widened as they are, with no UTF-8 decoding.
  const char* begin = encoded.get();
  return QORUnicodeString(std::u16string(begin, begin + 4 * ((length + 2) / 3)));
}
}  // namespace

HRESULT QORDAKLightServices::BufferizeRep(QORRep* rep, QORUnicodeString& text, unsigned int* releaseTarget) {
  char* raw = nullptr;
  int size = 0;
  const HRESULT written = releaseTarget
                              ? QORWriteTargetReleaseSceneGraph(rep, &raw, &size, kSceneGraphSetting, *releaseTarget)
                              : QORWriteSceneGraph(rep, &raw, &size, kSceneGraphSetting);
  QORMallocPtr<char> bytes(raw);
  if (FAILED(written) || !bytes || size <= 0) {
    QOR_REPORT("", "DAK Abend");
    return E_FAIL;
  }
  text = Base64Text(bytes.get(), static_cast<std::size_t>(size));
  return S_OK;
}

HRESULT QORDAKLightServices::BufferizeThumbnail(_SEQUENCE_octet* octets, QORUnicodeString& text) {
  if (!octets || octets->empty()) return E_FAIL;
  text = Base64Text(reinterpret_cast<const char*>(octets->data()), octets->length());
  return S_OK;
}

HRESULT QORDAKLightServices::BufferizeDAKThumbnail(QORBaseUnknown* object, QORUnicodeString& text) {
  const QORIKOVThumbnail_var thumbnails = QORIKOVThumbnail_var::CastTo(object);
  if (!thumbnails) return E_FAIL;
  _SEQUENCE_octet octets;
  if (FAILED(thumbnails->GetThumbnail(octets, 1))) return E_FAIL;
  return BufferizeThumbnail(&octets, text);
}

HRESULT QORDAKLightServices::BufferizeSetThumbnails(QORIKOVSet* set, QORUnicodeString& hideAll,
                                                    QORUnicodeString& showAnnotations, QORUnicodeString& showAll) {
  if (!set) return E_FAIL;
  const QORIKOVThumbnail_var thumbnails = QORIKOVThumbnail_var::CastTo(set);
  if (!thumbnails) return E_FAIL;
  int written = 0;
  const std::pair<int, QORUnicodeString*> kinds[] = {{2, &hideAll}, {3, &showAnnotations}, {4, &showAll}};
  for (const auto& [kind, text] : kinds) {
    _SEQUENCE_octet octets;
    if (SUCCEEDED(thumbnails->GetThumbnail(octets, kind)) && SUCCEEDED(BufferizeThumbnail(&octets, *text))) ++written;
  }
  return written == 3 ? S_OK : E_FAIL;
}
