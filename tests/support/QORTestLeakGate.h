#pragma once
// The leak gate: every test binary runs with it (QORTestMain.cpp). It fails any test, and any test
// suite, that ends with more framework objects alive than it began with, whatever else the test
// asserts: a cycle of references or a forgotten release shows in the test that made it, in the
// normal build as under LeakSanitizer. Objects that live for the process on purpose (the root event
// dispatcher, the volatile parameter factory) are made before the first test, so that the test that
// would make them first does not count them.
#include <gtest/gtest.h>

class QORTestLeakGate : public testing::EmptyTestEventListener {
 public:
  // Makes the process-wide objects and appends the gate to GoogleTest's listeners.
  static void Install();
  // The framework objects alive now.
  static long Live();

 private:
  void OnTestSuiteStart(const testing::TestSuite& suite) override;
  void OnTestSuiteEnd(const testing::TestSuite& suite) override;
  void OnTestStart(const testing::TestInfo& test) override;
  void OnTestEnd(const testing::TestInfo& test) override;

  long m_suiteStart = 0;
  long m_testStart = 0;
};
