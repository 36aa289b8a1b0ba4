// The loading half of the services object: the readers of the current light-model streams of a
// lightweight document's annotation container, the plain one and the compressed one, and the set
// made of a stream text through the outside parser.
#include <cstdlib>
#include <memory>
#include <utility>

#include "QORDAKLightServices.h"
#include "framework/QORAssert.h"
#include "framework/QORMallocPtr.h"
#include "lightkernel/QORIDAKLightSet.h"
#include "lightparser/QORDAKEncodingUnStreamToolbox.h"
#include "lightparser/QORDAKLightParserUtil.h"
#include "objectmodeler/QORDocument.h"
#include "visualization/QORQVRContainer.h"
#include "visualization/QORStreamer.h"

namespace {

constexpr const char* kModelContainer = "QORDAKModelCont";

bool IsEmptyStreamer(const QORStreamer* streamer) { return !streamer || streamer->GetSize() == 0; }

// Drops a set that a failed parse may have left behind, so that no half-built set is handed on.
void DropSet(QORIDAKLightSet** set) {
  if (set && *set) auto dropped = QORIDAKLightSet_var::Adopt(std::exchange(*set, nullptr));
}

}  // namespace

HRESULT QORDAKLightServices::GenerateWithNewParser(QORIProductRep_var representation, QORDocument* document,
                                                   QORQVRContainer* container, QORIDAKLightSet** set) {
  if (set) *set = nullptr;
  if (!set || !container) return E_FAIL;
  QORQVRContainer* child = container->GetChildContainer(kModelContainer);
  if (!child) return E_FAIL;
  QORStreamer* streamer = child->GetStreamer();
  if (IsEmptyStreamer(streamer)) return E_FAIL;
  if (FAILED(streamer->SetPosition(0))) return E_FAIL;
  char* read = nullptr;
  const HRESULT readResult = streamer->ReadString(&read);
  const QORMallocPtr<char> text(read);
  if (FAILED(readResult) || !text) return E_FAIL;

  QORBaseUnknown_var base;
  if (representation) base = QORQuery<QORBaseUnknown>(representation.get());
  QORDAKLightParserUtil parser;
  const HRESULT result = parser.GenerateLightModel(text.get(), base, set);
  if (result >= 0 && *set)
    (*set)->SetDocument(document);
  else if (result < 0)
    DropSet(set);
  return result;
}

HRESULT QORDAKLightServices::NewGenerateWithNewParser(QORBaseUnknown_var representation, QORDocument* document,
                                                      QORQVRContainer* container, QORIDAKLightSet** set,
                                                      QORUnicodeString& stream) {
  if (set) *set = nullptr;
  QOR_ENSURE_TRUE(SUCCEEDED(GetLightSetFromQVRCont(representation, document, container, set, stream)), E_UNEXPECTED);
  return S_OK;
}

HRESULT QORDAKLightServices::GetLightSetFromQVRCont(QORBaseUnknown_var& representation, QORDocument* document,
                                                    QORQVRContainer* container, QORIDAKLightSet** set,
                                                    const QORUnicodeString& stream) {
  if (set) *set = nullptr;
  // A text given by the caller is parsed in place of the container's stream; the caller's text is
  // never written.
  QORUnicodeString text;
  if (!stream.IsEmpty()) {
    text = stream;
  } else if (FAILED(ReadStringStreamFromQVRCont(container, text))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_TRUE(SUCCEEDED(CreateLightSetFromStringStream(representation, document, text, set)), E_UNEXPECTED);
  return S_OK;
}

HRESULT QORDAKLightServices::ReadStringStreamFromQVRCont(QORQVRContainer* container, QORUnicodeString& text) {
  QOR_ENSURE_POINTER(container, E_UNEXPECTED);
  QORStreamer* streamer = container->GetStreamer();
  if (IsEmptyStreamer(streamer)) return S_OK;
  // Read from where the streamer stands, which is put back there: loading the same document again
  // reads the same stream.
  const std::size_t position = streamer->GetPosition();
  char* read = nullptr;
  int first = 0, second = 0, third = 0;
  const HRESULT readResult =
      QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(streamer, &read, &first, &second, &third);
  const QORMallocPtr<char> buffer(read);
  streamer->SetPosition(position);
  QOR_ENSURE_TRUE(SUCCEEDED(readResult), E_UNEXPECTED);
  QORUnicodeString result;
  if (FAILED(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(buffer.get(), first, second, third,
                                                                                   result))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  QOR_ENSURE_TRUE(!result.IsEmpty(), E_UNEXPECTED);
  text = std::move(result);
  return S_OK;
}

HRESULT QORDAKLightServices::CreateLightSetFromStringStream(QORBaseUnknown_var& representation, QORDocument* document,
                                                            QORUnicodeString& text, QORIDAKLightSet** set) {
  if (set) *set = nullptr;
  QOR_ENSURE_TRUE(!text.IsEmpty(), E_UNEXPECTED);
  QOR_ENSURE_POINTER(set, E_UNEXPECTED);
  QORBaseUnknown_var base;
  if (representation) {
    base = QORQuery<QORBaseUnknown>(representation.get());
    QOR_ENSURE_POINTER(base, E_UNEXPECTED);
  }
  QORIDAKLightSet* made = nullptr;
  QORDAKLightParserUtil parser;
  const HRESULT result = parser.GenerateLightModelFromBase(text, base, made, 0, nullptr, 0, 0);
  auto parsed = QORIDAKLightSet_var::Adopt(made);
  QOR_ENSURE_TRUE(result >= 0, E_UNEXPECTED);
  QOR_ENSURE_POINTER(parsed, E_UNEXPECTED);
  parsed->SetDocument(document);
  *set = parsed.Detach();
  return S_OK;
}
