// The main of every test binary: GoogleTest's, with the leak gate.
#include <gtest/gtest.h>

#include "QORTestLeakGate.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QORTestLeakGate::Install();
  return RUN_ALL_TESTS();
}
