#include "framework/QORLargeBuffer.h"

#include <sys/mman.h>

#include <cstdint>

namespace {
// The size of a large page, and the least buffer worth advising: smaller ones mostly come from the
// heap, whose mappings are better left whole.
constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;
constexpr std::size_t kLeast = std::size_t{8} << 20;
}  // namespace

void QORAdviseLargeBuffer(void* buffer, std::size_t size) noexcept {
#ifdef MADV_HUGEPAGE
  if (!buffer || size < kLeast) return;
  // Only the whole large pages inside the buffer: nothing outside it is touched.
  const auto start = reinterpret_cast<std::uintptr_t>(buffer);
  const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
  const std::uintptr_t last = (start + size) & ~(kLargePage - 1);
  if (last <= first) return;
  (void)madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)buffer;
  (void)size;
#endif
}
