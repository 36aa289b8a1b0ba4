#pragma once
#include <cstdint>

#include "QORDAKLightModelExport.h"
#include "framework/QORBaseUnknown.h"

// The kind stored for a pair of interfaces that the table does not know.
inline constexpr std::uint16_t QORDAKUnknownTypeCode = 66;

// Maps an annotation type code (1 to 56) to its type interface and family interface, and back. A
// look-up in a constant table: nothing in it can fail for memory.
class QOR_DAK_API QORDAKTypeMapping : public QORBaseUnknown {
 public:
  QORDAKTypeMapping() = default;
  QORDAKTypeMapping(const QORDAKTypeMapping& other) = default;
  QORDAKTypeMapping& operator=(const QORDAKTypeMapping& other) = default;

  // From a code to its pair. E_FAIL for a null output; otherwise S_OK, with both outputs pointing
  // at the table's constants for an assigned code and left as they were for any other code.
  static HRESULT GetTypeMapping(std::uint16_t code, const IID** type, const IID** family) noexcept;
  // From a pair to its code (the type within the family given). The result is decided by the
  // final code alone: S_OK when it is non-zero, E_FAIL when it is 0; a pair the table does not
  // know leaves the code as it was.
  static HRESULT GetTypeMapping(const IID* type, const IID* family, std::uint16_t& code) noexcept;
  // Does nothing.
  static void DumpType(std::uint16_t code) noexcept;

 protected:
  ~QORDAKTypeMapping() override;
};
