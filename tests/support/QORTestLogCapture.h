#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/QORAssert.h"
#include "framework/QORLog.h"

// Captures what the framework logs while it lives, and restores the previous sink after.
class QORTestLogCapture {
 public:
  QORTestLogCapture()
      : m_previous(
            QORSetLogSink([this](QORLogLevel level, const std::string& text) { m_lines.emplace_back(level, text); })) {}
  ~QORTestLogCapture() { QORSetLogSink(std::move(m_previous)); }
  QORTestLogCapture(const QORTestLogCapture&) = delete;
  QORTestLogCapture& operator=(const QORTestLogCapture&) = delete;

  const std::vector<std::pair<QORLogLevel, std::string>>& Lines() const { return m_lines; }
  // The texts of the assertion reports logged so far.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const auto& [level, text] : m_lines)
      if (text.starts_with(">> ASSERTION FAILED")) reports.push_back(text);
    return reports;
  }
  bool Reported(const std::string& fragment) const {
    for (const auto& report : Reports())
      if (report.find(fragment) != std::string::npos) return true;
    return false;
  }
  void Clear() { m_lines.clear(); }

 private:
  std::vector<std::pair<QORLogLevel, std::string>> m_lines;
  QORLogSink m_previous;
};
