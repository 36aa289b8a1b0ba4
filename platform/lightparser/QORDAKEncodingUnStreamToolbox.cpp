#include "lightparser/QORDAKEncodingUnStreamToolbox.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "framework/QORGetEnv.h"
#include "framework/QORLargeBuffer.h"
#include "lightparser/QORLightUtf8Decoder.h"

namespace {

// zlib cannot expand data by more than about 1032 to 1; anything claiming more is lying.
constexpr long long kMaxRatio = 1100;

bool PlausibleSizes(std::int32_t length, std::int32_t compressed, std::size_t remaining) {
  if (length <= 0 || compressed <= 0 || length > QORDAKEncodingUnStreamToolbox::kMaxLength) return false;
  if (static_cast<std::size_t>(compressed) > remaining) return false;
  return static_cast<long long>(length) <= static_cast<long long>(compressed) * kMaxRatio;
}

// Inflates `compressed` bytes into exactly `length` bytes. The output is not filled before zlib
// writes it: a text is large.
bool Inflate(const unsigned char* data, std::size_t compressed, std::size_t length,
             std::unique_ptr<unsigned char[]>& out) {
  out = std::make_unique_for_overwrite<unsigned char[]>(length);
  QORAdviseLargeBuffer(out.get(), length);
  uLongf produced = static_cast<uLongf>(length);
  const int rc = uncompress(out.get(), &produced, data, static_cast<uLong>(compressed));
  if (rc != Z_OK || produced != length) {
    out.reset();
    return false;
  }
  return true;
}

// Inflates `compressed` bytes, which must give exactly `length` bytes of UTF-8, into `text` as
// UTF-16, one run at a time: no whole copy of the UTF-8 text is ever held.
bool InflateToUtf16(const unsigned char* data, std::size_t compressed, std::size_t length, std::u16string& text) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  struct End {
    z_stream& s;
    ~End() { inflateEnd(&s); }
  } end{stream};
  // Never more UTF-16 units than UTF-8 bytes.
  text.reserve(length);
  QORAdviseLargeBuffer(text.data(), text.capacity() * sizeof(char16_t));
  QORLightUtf8Decoder writer(text);
  constexpr std::size_t kRun = std::size_t{64} << 10;
  const auto run = std::make_unique_for_overwrite<unsigned char[]>(kRun);
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(compressed);
  std::size_t produced = 0;
  for (int rc = Z_OK; rc != Z_STREAM_END;) {
    stream.next_out = run.get();
    stream.avail_out = static_cast<uInt>(kRun);
    rc = inflate(&stream, Z_NO_FLUSH);
    // A damaged block, or one that ends before its end (Z_BUF_ERROR: no progress possible).
    if (rc != Z_OK && rc != Z_STREAM_END) return false;
    const std::size_t got = kRun - stream.avail_out;
    produced += got;
    if (produced > length || !writer.Put(run.get(), got)) return false;
  }
  return produced == length && writer.Complete();
}

// Reads L and CL at the streamer's position, checked against what remains.
bool ReadSizes(QORStreamer& s, std::int32_t* length, std::int32_t* compressed) {
  if (FAILED(s.ReadInt(length)) || FAILED(s.ReadInt(compressed))) return false;
  return PlausibleSizes(*length, *compressed, s.Remaining());
}

}  // namespace

HRESULT QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(QORStreamer* streamer, char** buffer,
                                                                              int* length, int* compressedLength,
                                                                              int* version) try {
  if (!buffer || !length || !compressedLength || !version) return E_FAIL;
  *buffer = nullptr;
  if (!streamer) return E_FAIL;
  const std::size_t start = streamer->GetPosition();
  const auto fail = [&] {
    streamer->SetPosition(start);
    return E_FAIL;
  };
  // The block is there unless the stream was written without it, which the same setting as the
  // writer's tells. Its fallback text must inflate to its announced length.
  std::int32_t l = 0, cl = 0, v = -1;
  if (!QORGetEnv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM")) {
    std::vector<char> data;
    std::unique_ptr<unsigned char[]> fallback;
    if (!ReadSizes(*streamer, &l, &cl)) return fail();
    data.resize(static_cast<std::size_t>(cl));
    if (FAILED(streamer->ReadChar(data.data(), data.size())) ||
        !Inflate(reinterpret_cast<const unsigned char*>(data.data()), data.size(), static_cast<std::size_t>(l),
                 fallback) ||
        FAILED(streamer->ReadInt(&v)))
      return fail();
  }
  if (!ReadSizes(*streamer, &l, &cl)) return fail();
  // The data is read straight into the caller's buffer.
  auto* copy = static_cast<char*>(std::malloc(static_cast<std::size_t>(cl)));
  if (!copy) return fail();
  if (FAILED(streamer->ReadChar(copy, static_cast<std::size_t>(cl)))) {
    std::free(copy);
    return fail();
  }
  *buffer = copy;
  *length = l;
  *compressedLength = cl;
  *version = v;
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}

HRESULT QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(const char* buffer, int length,
                                                                              int compressedLength, int /*version*/,
                                                                              QORUnicodeString& text) try {
  if (!buffer || length <= 0 || compressedLength <= 0 || length > kMaxLength ||
      static_cast<long long>(length) > static_cast<long long>(compressedLength) * kMaxRatio)
    return E_FAIL;
  std::u16string decoded;
  try {
    if (!InflateToUtf16(reinterpret_cast<const unsigned char*>(buffer), static_cast<std::size_t>(compressedLength),
                        static_cast<std::size_t>(length), decoded) ||
        decoded.empty())
      return E_FAIL;
  } catch (const std::bad_alloc&) {
    QORNoteMemoryFailure();
    return E_FAIL;
  }
  text = QORUnicodeString(std::move(decoded));
  return S_OK;
} catch (...) {
  QORNoteMemoryFailure();
  return E_FAIL;
}
