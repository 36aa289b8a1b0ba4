#pragma once
#include <cstdint>

// The graphic attributes of a representation (colour, line type, thickness, visibility and the
// like), kept as the platform keeps them: two 32-bit words.
struct QORGraphicAttributeSet {
  std::uint32_t word1 = 0;
  std::uint32_t word2 = 0;

  friend constexpr bool operator==(const QORGraphicAttributeSet&, const QORGraphicAttributeSet&) = default;
};
