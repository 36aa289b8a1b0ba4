#pragma once
#include <cstdlib>
#include <memory>

// Frees with std::free what C-style operations hand out from malloc (texts, buffers, arrays).
struct QORFreeDeleter {
  void operator()(void* p) const noexcept { std::free(p); }
};

// The one holder of malloc'd memory: it frees what it holds when it goes.
template <class T>
using QORMallocPtr = std::unique_ptr<T, QORFreeDeleter>;
