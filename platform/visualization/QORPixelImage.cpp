/*
 * Reads a bitmap file whole, checks its signature, declared size and pixel offset, and keeps the
 * bytes as they are for later copying out; the pixels are not decoded.
 */
#include "visualization/QORPixelImage.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
// "BM", the file size, two reserved words, the pixel offset, then at least the 40-byte header.
constexpr std::size_t kBitmapHeaders = 14 + 40;

// The caller must ensure that at + 3 is inside the buffer; the size check in CreateFromFile covers
// offsets 2 and 10.
std::uint32_t ReadUInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
}  // namespace

QORPixelImage* QORPixelImage::CreateFromFile(const QORUnicodeString& path, int /*mode*/, int /*flags*/) {
  if (path.IsEmpty()) return nullptr;
  std::ifstream file(path.ConvertToUTF8(), std::ios::binary);
  if (!file) return nullptr;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (bytes.size() < kBitmapHeaders || bytes[0] != 'B' || bytes[1] != 'M') return nullptr;
  const std::uint32_t declared = ReadUInt32(bytes, 2);
  const std::uint32_t pixels = ReadUInt32(bytes, 10);
  // What passes satisfies 54 <= pixels <= declared <= file size.
  if (declared < kBitmapHeaders || declared > bytes.size() || pixels < kBitmapHeaders || pixels > declared)
    return nullptr;
  // Bytes after the declared size are dropped: a 1000-byte file that declares 900 keeps 900.
  bytes.resize(declared);
  return QORMake<QORPixelImage>(std::move(bytes)).Detach();
}

HRESULT WriteToMemoryBMPPixelImage(QORPixelImage* image, unsigned char** bytes, int* length, int /*flags*/) {
  if (!bytes || !length) return E_FAIL;
  *bytes = nullptr;
  *length = 0;
  if (!image) return E_FAIL;
  const auto& data = image->GetBitmapBytes();
  // The copy is separate from the image's own bytes, so it can outlive the image.
  auto* copy = static_cast<unsigned char*>(std::malloc(data.size()));
  if (!copy) return E_FAIL;
  std::memcpy(copy, data.data(), data.size());
  *bytes = copy;
  *length = static_cast<int>(data.size());
  return S_OK;
}
