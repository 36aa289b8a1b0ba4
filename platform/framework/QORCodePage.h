#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "framework/QORPlatformExport.h"

// Code page services: Base64 (RFC 4648 alphabet, "=" padding).
class QOR_PLATFORM_API QORCodePage {
 public:
  // Encodes `length` bytes into a new NUL-terminated text of exactly 4*ceil(length/3) characters,
  // allocated with malloc and freed by the caller with free(). Returns 0, or a negative code (with
  // *out null) for a null argument or when memory runs out.
  static int ConvertToBase64(const char* data, std::size_t length, char** out);

  // The same text in a string.
  static std::string EncodeBase64(const void* data, std::size_t length);
  // The same characters into `out`, which has room for them (no NUL is added): a long text can be
  // encoded a piece of a multiple of three bytes at a time, into a buffer of the caller's.
  static void EncodeBase64(const void* data, std::size_t length, char* out);
  // Decodes a Base64 text (blanks and line breaks skipped). Returns false, with *out emptied, on a
  // character outside the alphabet, misplaced padding or a length that is not a multiple of four.
  static bool DecodeBase64(std::string_view text, std::vector<unsigned char>* out);
  // The same for a UTF-16 text (a character beyond ASCII is outside the alphabet), decoded as it is.
  static bool DecodeBase64(std::u16string_view text, std::vector<unsigned char>* out);
};
