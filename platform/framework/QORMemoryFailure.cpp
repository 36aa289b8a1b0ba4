#include "framework/QORMemoryFailure.h"

#include <exception>
#include <new>

namespace {
std::uint64_t& Count() noexcept {
  thread_local std::uint64_t count = 0;
  return count;
}
}  // namespace

void QORNoteMemoryFailure() noexcept {
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      ++Count();
    } catch (...) {
      // Another exception (a parse stopped, a refused value): no memory ran out.
    }
    return;
  }
  ++Count();
}

std::uint64_t QORMemoryFailureCount() noexcept { return Count(); }
