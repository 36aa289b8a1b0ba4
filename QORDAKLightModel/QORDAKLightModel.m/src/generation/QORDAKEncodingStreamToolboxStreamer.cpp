// QORDAKEncodingStreamToolbox: the compressed light-model stream written into a streamer.
#include "QORDAKEncodingStreamToolbox.h"
#include "QORDAKVersioningStreamToolbox.h"
#include "framework/QORAssert.h"
#include "framework/QORGetEnv.h"
#include "visualization/QORStreamer.h"

HRESULT QORDAKEncodingStreamToolbox::WriteCompressedStringBufferToStreamer(const char* buffer, int length,
                                                                           int compressedLength, int version,
                                                                           QORStreamer* streamer) try {
  QOR_ENSURE_POINTER(buffer, E_UNEXPECTED);
  QOR_ENSURE_TRUE(length >= 1 && compressedLength >= 1, E_UNEXPECTED);
  QOR_ENSURE_POINTER(streamer, E_UNEXPECTED);
  // The old form, for readers that know no version block, starts with the data itself.
  const std::size_t start = streamer->GetPosition();
  if (!QORGetEnv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM") &&
      FAILED(QORDAKVersioningStreamToolbox::WriteVersionBlockToStreamer(version, streamer))) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  // A write that memory refuses puts the position back where the stream began.
  if (FAILED(streamer->WriteInt(length, 0)) || FAILED(streamer->WriteInt(compressedLength, 0)) ||
      FAILED(streamer->WriteChar(buffer, static_cast<std::size_t>(compressedLength)))) {
    streamer->SetPosition(start);
    QOR_REPORT_POINTER();
    return E_UNEXPECTED;
  }
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}
