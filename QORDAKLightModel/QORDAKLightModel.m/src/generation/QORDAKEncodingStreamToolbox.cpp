/*
 * Turns a text into UTF-8 bytes and hands them out as a plain buffer, a compressed buffer or a
 * file. The calls that take a text refuse an empty one and convert it through Utf8Buffer; the
 * compressing one then passes its bytes to the byte form, so both forms share the same checks and
 * give the same result. The buffers come from malloc and pass to the caller, who must end them
 * with free. Out parameters are set after the last step that can fail, so a failed call leaves
 * them as they were and hands over nothing.
 */
#include "QORDAKEncodingStreamToolbox.h"

#include <climits>
#include <cstdlib>
#include <memory>

#include "framework/QORAssert.h"
#include "framework/QORFile.h"
#include "framework/QORLargeBuffer.h"
#include "framework/QORMallocPtr.h"
#include "framework/QORSysCompress.h"

namespace {

// The UTF-8 bytes of the text in a new buffer of 4 bytes per character; null when memory runs out.
// A UTF-16 code unit never needs more than 3 bytes, and a pair of them 4, so the bytes always fit.
// The text is converted straight into the buffer: only the pages the bytes take are ever touched.
QORMallocPtr<char> Utf8Buffer(const QORUnicodeString& text, std::size_t* count) {
  // A text of 10 characters gets room for 40 bytes. The callers refuse an empty text beforehand,
  // since malloc may answer null for 0 bytes and that would read as memory running out.
  const std::size_t room = 4 * static_cast<std::size_t>(text.GetLengthInChar());
  QORMallocPtr<char> buffer(static_cast<char*>(std::malloc(room)));
  if (!buffer) return nullptr;
  text.ConvertToUTF8(buffer.get(), count);
  return buffer;
}
}  // namespace

HRESULT QORDAKEncodingStreamToolbox::CompressStringStreamToStringBuffer(const QORUnicodeString& text,
                                                                        unsigned int level, char** buffer, int* length,
                                                                        int* compressedLength) try {
  QOR_ENSURE_TRUE(!text.IsEmpty() && level <= 9, E_UNEXPECTED);
  QOR_ENSURE_POINTER(buffer && length && compressedLength, E_UNEXPECTED);
  std::size_t count = 0;
  QORMallocPtr<char> utf8 = Utf8Buffer(text, &count);
  QOR_ENSURE_POINTER(utf8, E_UNEXPECTED);
  return CompressUTF8BufferToStringBuffer(utf8.get(), count, level, buffer, length, compressedLength);
} catch (...) {
  // The exception ends here as an E_UNEXPECTED, so callers need to check the HRESULT alone. The
  // converted bytes are freed by their QORMallocPtr on the way out.
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

HRESULT QORDAKEncodingStreamToolbox::CompressUTF8BufferToStringBuffer(const char* bytes, std::size_t count,
                                                                      unsigned int level, char** buffer, int* length,
                                                                      int* compressedLength) try {
  QOR_ENSURE_TRUE(bytes && count != 0 && level <= 9, E_UNEXPECTED);
  QOR_ENSURE_POINTER(buffer && length && compressedLength, E_UNEXPECTED);
  // The lengths go out as ints: a text whose bytes or bound do not fit is refused.
  if (count > static_cast<std::size_t>(INT_MAX)) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  // The check above keeps count within INT_MAX, so the cast loses nothing even where unsigned long
  // has 32 bits.
  const unsigned long bound = QORSysCompressBound(static_cast<unsigned long>(count));
  // At least one byte is asked for, so that a null answer can mean nothing but a failed
  // allocation.
  QORMallocPtr<char> compressed(static_cast<char*>(std::malloc(bound > 0 ? bound : 1)));
  QOR_ENSURE_POINTER(compressed, E_UNEXPECTED);
  QORAdviseLargeBuffer(compressed.get(), bound);
  unsigned long size = bound;
  // An empty result counts as a failure too: WriteCompressedStringBufferToStreamer refuses a
  // compressed length below 1. The upper limit keeps the cast to int below exact.
  if (QORSysCompress2(bytes, static_cast<unsigned long>(count), static_cast<int>(level), compressed.get(), &size) < 0 ||
      size == 0 || size > static_cast<unsigned long>(INT_MAX)) {
    QOR_REPORT_BOOL();
    return E_UNEXPECTED;
  }
  *buffer = compressed.release();
  *length = static_cast<int>(count);
  *compressedLength = static_cast<int>(size);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

HRESULT QORDAKEncodingStreamToolbox::ConvertStringStreamToUTF8Buffer(const QORUnicodeString& text, char** buffer,
                                                                     std::size_t* length) try {
  QOR_ENSURE_TRUE(!text.IsEmpty(), E_UNEXPECTED);
  QOR_ENSURE_POINTER(buffer && length, E_UNEXPECTED);
  std::size_t count = 0;
  QORMallocPtr<char> utf8 = Utf8Buffer(text, &count);
  QOR_ENSURE_POINTER(utf8, E_UNEXPECTED);
  *buffer = utf8.release();
  *length = count;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}

HRESULT QORDAKEncodingStreamToolbox::WriteStringStreamToFileStream(const QORUnicodeString& text,
                                                                   const QORUnicodeString& path) try {
  QOR_ENSURE_TRUE(!text.IsEmpty() && !path.IsEmpty(), E_UNEXPECTED);
  unsigned int file = 0;
  QOR_ENSURE_TRUE(QORFOpen(path, "wt", &file) >= 0, E_UNEXPECTED);
  std::size_t count = 0;
  QORMallocPtr<char> utf8 = Utf8Buffer(text, &count);
  if (!utf8) {
    QOR_REPORT_POINTER();
    QORFClose(file);
    return E_UNEXPECTED;
  }
  std::size_t written = 0;
  const int wrote = QORFWrite(file, utf8.get(), count, &written);
  // The file is closed before the write is judged, so a failed or short write does not leave it
  // open. The result of the close counts as well, because buffered bytes may reach the disk only
  // then.
  const int closed = QORFClose(file);
  QOR_ENSURE_TRUE(wrote >= 0 && written == count && closed >= 0, E_UNEXPECTED);
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  QOR_REPORT_POINTER();
  return E_UNEXPECTED;
}
