#include "QORDAKEncodingUnStreamToolbox.h"

#include <zlib.h>

#include "QORGetEnv.h"
#include "QORLargeBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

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

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short. Runs of
// ASCII, most of a text, are passed eight bytes at a time.
bool ValidUtf8(const unsigned char* bytes, std::size_t n) {
  std::size_t i = 0;
  while (i < n) {
    if (std::uint64_t block; i + sizeof block <= n) {
      std::memcpy(&block, bytes + i, sizeof block);
      if ((block & 0x8080808080808080u) == 0) {
        i += sizeof block;
        continue;
      }
    }
    const unsigned c = bytes[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra = 0;
    unsigned cp = 0;
    unsigned min = 0;
    if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07, min = 0x10000;
    } else {
      return false;
    }
    if (n - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      cp = cp << 6 | (bytes[i + k] & 0x3Fu);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Reads L, CL and the CL bytes at the streamer's position.
bool ReadData(QORStreamer& s, std::int32_t* length, std::int32_t* compressed, std::vector<char>* data) {
  if (FAILED(s.ReadInt(length)) || FAILED(s.ReadInt(compressed))) return false;
  if (!PlausibleSizes(*length, *compressed, s.Remaining())) return false;
  data->resize(static_cast<std::size_t>(*compressed));
  return SUCCEEDED(s.ReadChar(data->data(), data->size()));
}

}  // namespace

HRESULT QORDAKEncodingUnStreamToolbox::ReadCompressedStringBufferFromStreamer(QORStreamer* streamer, char** buffer,
                                                                              int* length, int* compressedLength,
                                                                              int* version) {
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
  std::vector<char> data;
  if (!QORGetEnv("QOR_KOV_OLD_DOM_STREAM_UNSTREAM")) {
    std::unique_ptr<unsigned char[]> fallback;
    if (!ReadData(*streamer, &l, &cl, &data) ||
        !Inflate(reinterpret_cast<const unsigned char*>(data.data()), data.size(), static_cast<std::size_t>(l),
                 fallback) ||
        FAILED(streamer->ReadInt(&v)))
      return fail();
  }
  if (!ReadData(*streamer, &l, &cl, &data)) return fail();
  auto* copy = static_cast<char*>(std::malloc(data.size()));
  if (!copy) return fail();
  std::copy(data.begin(), data.end(), copy);
  *buffer = copy;
  *length = l;
  *compressedLength = cl;
  *version = v;
  return S_OK;
}

HRESULT QORDAKEncodingUnStreamToolbox::UnCompressUTF8FromStringBuffer(const char* buffer, int length,
                                                                      int compressedLength,
                                                                      std::unique_ptr<unsigned char[]>& bytes) {
  bytes.reset();
  if (!buffer || length <= 0 || compressedLength <= 0 || length > kMaxLength ||
      static_cast<long long>(length) > static_cast<long long>(compressedLength) * kMaxRatio)
    return E_FAIL;
  const auto size = static_cast<std::size_t>(length);
  std::unique_ptr<unsigned char[]> inflated;
  if (!Inflate(reinterpret_cast<const unsigned char*>(buffer), static_cast<std::size_t>(compressedLength), size,
               inflated))
    return E_FAIL;
  if (!ValidUtf8(inflated.get(), size)) return E_FAIL;
  bytes = std::move(inflated);
  return S_OK;
}

HRESULT QORDAKEncodingUnStreamToolbox::UnCompressStringStreamFromStringBuffer(const char* buffer, int length,
                                                                              int compressedLength, int /*version*/,
                                                                              QORUnicodeString& text) {
  std::unique_ptr<unsigned char[]> bytes;
  if (FAILED(UnCompressUTF8FromStringBuffer(buffer, length, compressedLength, bytes))) return E_FAIL;
  QORUnicodeString decoded(std::string_view(reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(length)));
  if (decoded.IsEmpty()) return E_FAIL;
  text = std::move(decoded);
  return S_OK;
}
