#pragma once
// Runs a step in a child process and measures what it adds to the peak resident size: the child's
// heap is trimmed and its peak counter reset before the step, so that neither the pages the test
// process already holds nor those it freed before are counted or hidden.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

struct QORTestChildRun {
  bool ran = false;
  int code = -1;         // what the step answered
  long addedKiB = -1;    // its peak resident size above the size at its start
  double seconds = 0.0;  // its run time
};

// True where peaks mean what they measure: the sanitizers' shadow memory and quarantine of freed
// memory add their own, so peaks are measured in the normal build only.
inline constexpr bool QORTestMeasuresPeaks() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#else
  return true;
#endif
#else
  return true;
#endif
}

inline long QORTestStatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return -1;
}

template <class Step>
QORTestChildRun QORTestRunInChild(Step step) {
  QORTestChildRun run;
  int channel[2];
  if (pipe(channel) != 0) return run;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return run;
  if (child == 0) {
    close(channel[0]);
    malloc_trim(0);
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long start = QORTestStatusKiB("VmRSS:");
    const auto begun = std::chrono::steady_clock::now();
    QORTestChildRun result;
    result.code = step();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    result.addedKiB = QORTestStatusKiB("VmHWM:") - start;
    result.ran = true;
    [[maybe_unused]] const auto written = write(channel[1], &result, sizeof result);
    _exit(0);
  }
  close(channel[1]);
  if (read(channel[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) run = QORTestChildRun();
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.ran = false;
  return run;
}
