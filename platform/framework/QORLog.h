#pragma once
#include <functional>
#include <string>

#include "framework/QORPlatformExport.h"

// The framework's system log. Each line goes to standard error unless a sink is installed (tests
// install one to see what was logged).
enum class QORLogLevel { Error, Abend, Info };

using QORLogSink = std::function<void(QORLogLevel, const std::string&)>;

QOR_PLATFORM_API void QORSysLogError(const char* text) noexcept;
QOR_PLATFORM_API void QORSysLogAbend(const char* text) noexcept;
QOR_PLATFORM_API void QORSysLogInfo(const char* text) noexcept;
// A sink that throws loses nothing: the line then goes to standard error.
// Installs a sink and returns the previous one (an empty sink restores standard error).
QOR_PLATFORM_API QORLogSink QORSetLogSink(QORLogSink sink);

// The framework's development stage: in it, failed checks are also printed.
QOR_PLATFORM_API bool QORIsDevelopmentStage();
QOR_PLATFORM_API void QORSetDevelopmentStage(bool on);
