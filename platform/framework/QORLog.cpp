/*
 * Sends each log line to the installed sink or, failing that, to standard error. The three logging
 * functions differ only in the level they pass to Emit, which reads the sink from one process-wide
 * settings object that also holds the development-stage flag.
 */
#include "framework/QORLog.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {
struct LogSettings {
  QORLogSink sink;
  bool developmentStage = false;
  // Built on first use, so logging works even during static initialisation.
  static LogSettings& Instance() {
    static LogSettings settings;
    return settings;
  }
};

void Emit(QORLogLevel level, const char* text) noexcept {
  // Indexed by the level's number, so the order must match QORLogLevel.
  static constexpr const char* kTags[] = {"ERROR", "ABEND", "INFO"};
  try {
    const std::string line = text ? text : "";
    if (const auto& sink = LogSettings::Instance().sink) {
      sink(level, line);
      return;
    }
  } catch (...) {
    // A line that cannot be made or taken by the sink still goes to standard error.
  }
  // This path builds no string, so it still works when memory has run out.
  const char* line = text ? text : "";
  const std::size_t size = std::strlen(line);
  std::fprintf(stderr, "[QOR %s] %s%s", kTags[static_cast<int>(level)], line,
               size > 0 && line[size - 1] == '\n' ? "" : "\n");
}
}  // namespace

void QORSysLogError(const char* text) noexcept { Emit(QORLogLevel::Error, text); }
void QORSysLogAbend(const char* text) noexcept { Emit(QORLogLevel::Abend, text); }
void QORSysLogInfo(const char* text) noexcept { Emit(QORLogLevel::Info, text); }

QORLogSink QORSetLogSink(QORLogSink sink) { return std::exchange(LogSettings::Instance().sink, std::move(sink)); }

bool QORIsDevelopmentStage() { return LogSettings::Instance().developmentStage; }
void QORSetDevelopmentStage(bool on) { LogSettings::Instance().developmentStage = on; }
