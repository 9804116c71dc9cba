// The main of every test executable: Google Test, with the harness's log rule (see
// engine/testing/Harness.h): a warning or an error that a test's harness logged and the test did
// not declare fails the running test, listing the lines.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::testing::Harness::SetLogRuleReporter([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}
