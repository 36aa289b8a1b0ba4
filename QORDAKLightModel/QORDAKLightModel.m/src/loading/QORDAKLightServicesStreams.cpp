// The loading half of the services object: the readers of the current light-model streams of a
// lightweight document's annotation container, the plain one and the compressed one, and the set
// made of a stream text through the outside parser.
#include <cstdlib>
#include <memory>
#include <utility>

#include "QORAssert.h"
#include "QORDAKEncodingUnStreamToolbox.h"
#include "QORDAKLightParserUtil.h"
#include "QORDAKLightServices.h"
#include "QORDocument.h"
#include "QORIDAKLightSet.h"
#include "QORQVRContainer.h"
#include "QORStreamer.h"

namespace {

constexpr const char* kModelContainer = "QORDAKModelCont";

struct QORFreeBuffer {
  void operator()(char* buffer) const noexcept { std::free(buffer); }
};
using QORMallocBuffer = std::unique_ptr<char, QORFreeBuffer>;

bool IsEmptyStreamer(const QORStreamer* streamer) { return !streamer || streamer->GetSize() == 0; }

// Drops a set that a failed parse may have left behind, so that no half-built set is handed on.
void DropSet(QORIDAKLightSet** set) {
  if (set && *set) auto dropped = QORIDAKLightSet_var::Adopt(std::exchange(*set, nullptr));
}

// The compressed block of the container's stream, read from where the streamer stands, which is
// put back there: loading the same document again reads the same stream. S_OK with a null buffer
// when the streamer is empty; E_UNEXPECTED (reported) when the block cannot be read.
HRESULT ReadCompressedBlock(QORQVRContainer* container, QORMallocBuffer& buffer, int& length, int& compressedLength) {
  buffer.reset();
  if (!container) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORStreamer* streamer = container->GetStreamer();
  if (IsEmptyStreamer(streamer)) return S_OK;
  const std::size_t position = streamer->GetPosition();
  char* read = nullptr;
  int version = 0;
  const HRESULT readResult = QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(
      streamer, &read, &length, &compressedLength, &version);
  buffer.reset(read);
  streamer->SetPosition(position);
  if (FAILED(readResult) || !buffer) {
    buffer.reset();
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

// A set, its document set to `document`, from a light-model text or, when `buffer` is not null,
// from the compressed block it holds (the text then unused).
HRESULT ParseSet(QORBaseUnknown_var& representation, QORDocument* document, QORUnicodeString& text,
                 const QORMallocBuffer& buffer, int length, int compressedLength, QORIDAKLightSet** set) {
  if (set) *set = nullptr;
  if (!buffer && text.IsEmpty()) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!set) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  QORBaseUnknown_var base;
  if (representation) {
    base = QORQuery<QORBaseUnknown>(representation.get());
    if (!base) {
      QOR_REPORT_POINTER();
      return E_UNEXPECTED;
    }
  }
  QORIDAKLightSet* made = nullptr;
  QORDAKLightParserUtil parser;
  const HRESULT result = buffer ? parser.GenerateLightModelFromBase(text, base, made, 0, buffer.get(), length,
                                                                    compressedLength)
                                : parser.GenerateLightModelFromBase(text, base, made, 0, nullptr, 0, 0);
  auto parsed = QORIDAKLightSet_var::Adopt(made);
  if (result < 0) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (!parsed) {
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  parsed->SetDocument(document);
  *set = parsed.Detach();
  return S_OK;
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
  const QORMallocBuffer text(read);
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
  if (FAILED(GetLightSetFromQVRCont(representation, document, container, set, stream))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QORDAKLightServices::GetLightSetFromQVRCont(QORBaseUnknown_var& representation, QORDocument* document,
                                                    QORQVRContainer* container, QORIDAKLightSet** set,
                                                    const QORUnicodeString& stream) {
  if (set) *set = nullptr;
  QORUnicodeString text;
  QORMallocBuffer buffer;
  int length = 0;
  int compressedLength = 0;
  if (!stream.IsEmpty()) {
    text = stream;
  } else if (FAILED(ReadCompressedBlock(container, buffer, length, compressedLength))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  // The container's block goes to the parser compressed: it inflates it and reads the UTF-8 bytes
  // as they are.
  if (FAILED(ParseSet(representation, document, text, buffer, length, compressedLength, set))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  return S_OK;
}

HRESULT QORDAKLightServices::ReadStringStreamFromQVRCont(QORQVRContainer* container, QORUnicodeString& text) {
  QORMallocBuffer buffer;
  int length = 0;
  int compressedLength = 0;
  if (FAILED(ReadCompressedBlock(container, buffer, length, compressedLength))) return E_UNEXPECTED;
  if (!buffer) return S_OK;
  QORUnicodeString result;
  if (FAILED(QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(
          buffer.get(), length, compressedLength, 0, result))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  if (result.IsEmpty()) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  text = std::move(result);
  return S_OK;
}

HRESULT QORDAKLightServices::CreateLightSetFromStringStream(QORBaseUnknown_var& representation, QORDocument* document,
                                                            QORUnicodeString& text, QORIDAKLightSet** set) {
  return ParseSet(representation, document, text, QORMallocBuffer(), 0, 0, set);
}
