#include "framework/QORLog.h"

#include <cstdio>
#include <utility>

namespace {
struct LogSettings {
  QORLogSink sink;
  bool developmentStage = false;
  static LogSettings& Instance() {
    static LogSettings settings;
    return settings;
  }
};

void Emit(QORLogLevel level, const char* text) {
  const std::string line = text ? text : "";
  if (const auto& sink = LogSettings::Instance().sink) {
    sink(level, line);
    return;
  }
  static constexpr const char* kTags[] = {"ERROR", "ABEND", "INFO"};
  std::fprintf(stderr, "[QOR %s] %s%s", kTags[static_cast<int>(level)], line.c_str(),
               !line.empty() && line.back() == '\n' ? "" : "\n");
}
}  // namespace

void QORSysLogError(const char* text) { Emit(QORLogLevel::Error, text); }
void QORSysLogAbend(const char* text) { Emit(QORLogLevel::Abend, text); }
void QORSysLogInfo(const char* text) { Emit(QORLogLevel::Info, text); }

QORLogSink QORSetLogSink(QORLogSink sink) { return std::exchange(LogSettings::Instance().sink, std::move(sink)); }

bool QORIsDevelopmentStage() { return LogSettings::Instance().developmentStage; }
void QORSetDevelopmentStage(bool on) { LogSettings::Instance().developmentStage = on; }
