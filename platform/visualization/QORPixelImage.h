#pragma once
#include <cstdint>
#include <vector>

#include "framework/QORBaseUnknown.h"
#include "framework/QORUnicodeString.h"
#include "framework/QORVar.h"

// A picture loaded from a file. Only Windows bitmaps ("BM" files) are read here.
class QOR_PLATFORM_API QORPixelImage : public QORBaseUnknown {
 public:
  // A new image (one reference for the caller) read from the file, or null when the file cannot be
  // read or is no bitmap. The two numbers are the framework's (1 and 0 here).
  static QORPixelImage* CreateFromFile(const QORUnicodeString& path, int mode, int flags);

  const std::vector<std::uint8_t>& GetBitmapBytes() const noexcept { return m_bytes; }

 private:
  // Made only from a file that reads as a bitmap.
  template <class T, class... Args>
  friend QORVar<T> QORMake(Args&&... args);
  explicit QORPixelImage(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}
  std::vector<std::uint8_t> m_bytes;

 protected:
  ~QORPixelImage() override = default;
};
using QORPixelImage_var = QORVar<QORPixelImage>;

// The image as bitmap bytes in a new buffer (malloc, the caller frees it). 0; E_FAIL for a null
// argument or when memory runs out (*bytes null, *length 0). The last number is the framework's.
QOR_PLATFORM_API HRESULT WriteToMemoryBMPPixelImage(QORPixelImage* image, unsigned char** bytes, int* length,
                                                    int flags);
