/*
 * Compares the live-object count at the start and end of each test and suite, so only growth
 * fails.
 */
#include "QORTestLeakGate.h"

#include <memory>

#include "framework/QORBaseUnknown.h"
#include "knowledge/QORParmDictionary.h"
#include "product/QORPrdGetRootEventDispatcher.h"

#ifndef QOR_COUNT_OBJECTS
#error "The tests need the platform built with QOR_COUNT_OBJECTS (a build with QOR_BUILD_TESTS=ON)"
#endif

void QORTestLeakGate::Install() {
  // Made on first use and kept for the process: made here, before any test counts.
  QORPrdGetRootEventDispatcher();
  QORParmDictionary::GetVolatileFactory();
  // The listener list takes ownership and deletes the gate, hence release().
  testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<QORTestLeakGate>().release());
}

long QORTestLeakGate::Live() { return QORLiveObjectCount(); }

void QORTestLeakGate::OnTestSuiteStart(const testing::TestSuite&) { m_suiteStart = Live(); }

// Runs after TearDownTestSuite, so objects shared by the suite's tests pass if released there.
void QORTestLeakGate::OnTestSuiteEnd(const testing::TestSuite& suite) {
  const long live = Live();
  EXPECT_LE(live, m_suiteStart) << live - m_suiteStart << " framework object(s) left alive by test suite "
                                << suite.name();
}

void QORTestLeakGate::OnTestStart(const testing::TestInfo&) { m_testStart = Live(); }

void QORTestLeakGate::OnTestEnd(const testing::TestInfo& test) {
  const long live = Live();
  // Ending lower passes: from 5 to 7 reports 2, from 5 to 4 nothing. The fixture is already
  // destroyed here, so its members don't count.
  EXPECT_LE(live, m_testStart) << live - m_testStart << " framework object(s) left alive by " << test.test_suite_name()
                               << "." << test.name();
}
