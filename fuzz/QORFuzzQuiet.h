#pragma once
// Every fuzz target includes this once: the framework's log goes nowhere for the run, so that an
// input refused with a report costs its reading, not a line written out.
#include <cstdint>

#include "framework/QORLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QORSetLogSink([](QORLogLevel, const std::string&) {});
  QORSetDevelopmentStage(false);
  return 0;
}
