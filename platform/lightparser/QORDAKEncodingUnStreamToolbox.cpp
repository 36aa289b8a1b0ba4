#include "lightparser/QORDAKEncodingUnStreamToolbox.h"

#include <zlib.h>

#include "framework/QORGetEnv.h"
#include "framework/QORLargeBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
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

// Strict UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF, nothing cut short) turned
// into UTF-16 as it comes: the bytes arrive in runs of any size, and a character may be cut
// between two runs. Runs of ASCII, most of a text, are passed eight bytes at a time. The text's
// room is reserved by the caller, so the units are written where they stay.
class Utf16Writer {
 public:
  explicit Utf16Writer(std::u16string& out) : m_out(out) {}

  // Appends the characters of the bytes; false at the first byte that cannot belong to UTF-8.
  bool Put(const unsigned char* bytes, std::size_t n) {
    std::size_t i = 0;
    // A character cut at the end of the last run is completed first.
    while (m_pending > 0 && i < n) {
      if ((bytes[i] & 0xC0) != 0x80) return false;
      m_code = m_code << 6 | (bytes[i++] & 0x3Fu);
      if (--m_pending == 0 && !Emit(m_code, m_least)) return false;
    }
    // Every byte gives at most one unit, so the run fits in that much room.
    const std::size_t at = m_out.size();
    m_out.resize(at + (n - i));
    char16_t* o = m_out.data() + at;
    while (i < n) {
      if (std::uint64_t block; i + sizeof block <= n) {
        std::memcpy(&block, bytes + i, sizeof block);
        if ((block & 0x8080808080808080u) == 0) {
          for (std::size_t k = 0; k < sizeof block; ++k) o[k] = bytes[i + k];
          o += sizeof block;
          i += sizeof block;
          continue;
        }
      }
      const unsigned c = bytes[i];
      if (c < 0x80) {
        *o++ = static_cast<char16_t>(c);
        ++i;
        continue;
      }
      std::size_t extra = 0;
      unsigned code = 0;
      unsigned least = 0;
      if ((c & 0xE0) == 0xC0) {
        extra = 1, code = c & 0x1F, least = 0x80;
      } else if ((c & 0xF0) == 0xE0) {
        extra = 2, code = c & 0x0F, least = 0x800;
      } else if ((c & 0xF8) == 0xF0) {
        extra = 3, code = c & 0x07, least = 0x10000;
      } else {
        return false;
      }
      ++i;
      std::size_t k = 0;
      for (; k < extra && i < n; ++k, ++i) {
        if ((bytes[i] & 0xC0) != 0x80) return false;
        code = code << 6 | (bytes[i] & 0x3Fu);
      }
      if (k < extra) {
        // Cut by the end of the run: the next run completes it.
        m_out.resize(static_cast<std::size_t>(o - m_out.data()));
        m_code = code;
        m_least = least;
        m_pending = extra - k;
        return true;
      }
      if (!Valid(code, least)) return false;
      o = Put16(o, code);
    }
    m_out.resize(static_cast<std::size_t>(o - m_out.data()));
    return true;
  }

  // True when no character was left cut short.
  bool Complete() const noexcept { return m_pending == 0; }

 private:
  static bool Valid(unsigned code, unsigned least) noexcept {
    return code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  }
  static char16_t* Put16(char16_t* o, unsigned code) noexcept {
    if (code < 0x10000) {
      *o++ = static_cast<char16_t>(code);
    } else {
      code -= 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (code >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
    return o;
  }
  bool Emit(unsigned code, unsigned least) {
    if (!Valid(code, least)) return false;
    char16_t units[2];
    m_out.append(units, static_cast<std::size_t>(Put16(units, code) - units));
    return true;
  }

  std::u16string& m_out;
  unsigned m_code = 0;
  unsigned m_least = 0;
  std::size_t m_pending = 0;
};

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
  Utf16Writer writer(text);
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
