/*
 * Formats a failure report on the stack, keeps a copy for later reading, then logs it according to
 * the stage.
 */
#include "framework/QORAssert.h"

#include <cstdio>

#include "framework/QORLog.h"

namespace {
std::string& LastReport() {
  static std::string last;
  return last;
}
}  // namespace

void QORAssertionReport(const char* kind, const char* second, const char* file, int line) noexcept {
  char buffer[287];
  // The precisions bound the texts: 36 fixed characters, 200 of text and 11 for the line number
  // make 247, so the buffer suffices.
  std::snprintf(buffer, sizeof buffer, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind ? kind : "",
                second ? second : "", file ? file : "", line);
  try {
    LastReport() = buffer;
  } catch (...) {
    // Memory ran out: the report is still logged, only not kept.
    LastReport().clear();
  }
  if (QORIsDevelopmentStage()) {
    std::printf("%s", buffer);
    std::fflush(stdout);
    QORSysLogAbend(buffer);
  } else {
    QORSysLogError(buffer);
  }
}

std::string QORLastAssertionReport() { return LastReport(); }
