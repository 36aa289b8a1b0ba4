#pragma once
// Replaces the process-wide allocation functions, so that a test can make the allocations of one
// size, or the n-th allocation from now, fail, and count the allocations still live. Include it in
// exactly one file of a binary of its own (a file under isolated/): it defines operator new.
#include <cstdlib>
#include <new>

namespace {

std::size_t g_failingSize = 0;
int g_failuresLeft = 0;
long g_allocations = 0;
// Decreased by each allocation while positive; the allocation that brings it to 0 fails.
long g_failInAllocations = -1;
long g_live = 0;

// Called at every allocation when set (a test that records where allocations come from).
void (*g_onAllocation)() noexcept = nullptr;
// When set, an allocation made from code it answers true for (given the address the allocation
// returns to) is never refused nor counted among the allocations a refusal counts.
bool (*g_spared)(void* caller) noexcept = nullptr;

bool FailsNow(std::size_t size, void* caller) noexcept {
  if (g_spared && g_spared(caller)) return false;
  ++g_allocations;
  if (g_onAllocation) g_onAllocation();
  if (g_failInAllocations > 0 && --g_failInAllocations == 0) return true;
  if (g_failuresLeft <= 0 || size != g_failingSize) return false;
  --g_failuresLeft;
  return true;
}

// Kept out of line: the compiler would otherwise pair an inlined `new` with the `free` below and
// report a mismatch that these replacements make sound.
[[gnu::noinline]] void* Allocate(std::size_t size) noexcept {
  void* p = std::malloc(size ? size : 1);
  if (p) ++g_live;
  return p;
}
[[gnu::noinline]] void Release(void* p) noexcept {
  if (p) --g_live;
  std::free(p);
}

// The next `count` allocations of `size` bytes fail.
[[maybe_unused]] void FailAllocations(std::size_t size, int count = 1) {
  g_failingSize = size;
  g_failuresLeft = count;
}

// The n-th allocation from now fails (n from 1) until StopFailing; AllocationFailed tells whether it
// has come.
void FailAllocationNumber(long n) { g_failInAllocations = n; }
[[maybe_unused]] bool AllocationFailed() { return g_failInAllocations == 0; }
void StopFailing() { g_failInAllocations = -1; }

}  // namespace

#define QOR_TEST_ALLOCATION __attribute__((visibility("default")))

QOR_TEST_ALLOCATION void* operator new(std::size_t size) {
  void* p = FailsNow(size, __builtin_return_address(0)) ? nullptr : Allocate(size);
  if (!p) throw std::bad_alloc();
  return p;
}
QOR_TEST_ALLOCATION void* operator new[](std::size_t size) {
  void* p = FailsNow(size, __builtin_return_address(0)) ? nullptr : Allocate(size);
  if (!p) throw std::bad_alloc();
  return p;
}
QOR_TEST_ALLOCATION void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return FailsNow(size, __builtin_return_address(0)) ? nullptr : Allocate(size);
}
QOR_TEST_ALLOCATION void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return FailsNow(size, __builtin_return_address(0)) ? nullptr : Allocate(size);
}
QOR_TEST_ALLOCATION void operator delete(void* p) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete[](void* p) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete(void* p, std::size_t) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete[](void* p, std::size_t) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
QOR_TEST_ALLOCATION void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
