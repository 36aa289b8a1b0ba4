#pragma once
#include <functional>
#include <string>

#include "framework/QORPlatformExport.h"

// The kinds and second texts of the module-wide failure report.
inline constexpr const char* QOR_ASSERT_BOOL = "BOOL IS FALSE";
inline constexpr const char* QOR_ASSERT_POINTER = "ON POINTER ";
inline constexpr const char* QOR_ASSERT_NULL_HANDLER = "NULL handler";

// Formats ">> ASSERTION FAILED <kind>: <second> [File: <unit>:<line>].<<\n" into a 287-byte
// buffer; in the development stage prints it and logs it as an abend, otherwise logs it as an
// error. The caller then returns its failure code and goes on. It never throws, so a failure path
// that reports stays a failure path when memory runs out.
QOR_PLATFORM_API void QORAssertionReport(const char* kind, const char* second, const char* file, int line) noexcept;

// The text of the last report, kept for tests and diagnostics.
QOR_PLATFORM_API std::string QORLastAssertionReport();

#if defined(__FILE_NAME__)
#define QOR_SOURCE_UNIT __FILE_NAME__
#else
#define QOR_SOURCE_UNIT __FILE__
#endif

// Reports a failed check at the place it is written.
#define QOR_REPORT(kind, second) QORAssertionReport((kind), (second), QOR_SOURCE_UNIT, __LINE__)
#define QOR_REPORT_BOOL() QOR_REPORT(QOR_ASSERT_BOOL, "")
#define QOR_REPORT_POINTER() QOR_REPORT(QOR_ASSERT_POINTER, "")
#define QOR_REPORT_NULL_HANDLER() QOR_REPORT(QOR_ASSERT_POINTER, QOR_ASSERT_NULL_HANDLER)

// Check-and-return: when a condition that must hold does not, the failure is reported at this
// place and the calling function returns `result`. QOR_ENSURE_TRUE reports "BOOL IS FALSE",
// QOR_ENSURE_POINTER (a pointer or handle that must not be null) "ON POINTER ".
#define QOR_ENSURE_TRUE(condition, result) \
  do {                                     \
    if (!(condition)) {                    \
      QOR_REPORT_BOOL();                   \
      return (result);                     \
    }                                      \
  } while (0)
#define QOR_ENSURE_POINTER(pointer, result) \
  do {                                      \
    if (!(pointer)) {                       \
      QOR_REPORT_POINTER();                 \
      return (result);                      \
    }                                       \
  } while (0)
