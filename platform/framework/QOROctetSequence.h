#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A counted byte sequence (thumbnails, stored streams, identifiers).
struct QOROctetSequence {
  std::vector<std::uint8_t> bytes;

  std::size_t length() const noexcept { return bytes.size(); }
  bool empty() const noexcept { return bytes.empty(); }
  const std::uint8_t* data() const noexcept { return bytes.data(); }
  friend bool operator==(const QOROctetSequence&, const QOROctetSequence&) = default;
};
// The attribute sequences' name for it.
using _SEQUENCE_octet = QOROctetSequence;
