#pragma once
#include <cstdint>

#include "framework/QORPlatformExport.h"

// Memory that ran out below a call. Every place that turns the exception of an allocation into a
// failure answer, and every allocation that answers null, notes it: a call that drives many others
// and goes on past their failures (a generation, a load, the making of an extension) can then tell
// that what it made may lack something, and fail instead of answering success. Counted per thread.
//
// In a handler it notes only an exception of memory (std::bad_alloc); elsewhere it always notes.
QOR_PLATFORM_API void QORNoteMemoryFailure() noexcept;
QOR_PLATFORM_API std::uint64_t QORMemoryFailureCount() noexcept;

// Whether memory ran out on this thread since the watch was made.
class QORMemoryFailureWatch {
 public:
  QORMemoryFailureWatch() noexcept : m_start(QORMemoryFailureCount()) {}
  bool Seen() const noexcept { return QORMemoryFailureCount() != m_start; }

 private:
  std::uint64_t m_start;
};
