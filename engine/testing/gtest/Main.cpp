// The main of every test executable: Google Test, with the harness's log rule (see
// engine/testing/Harness.h). A breach is printed as a note on the running test; with
// GQ_LOG_RULE=fail in the environment it fails the test.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/testing/Harness.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* rule = std::getenv("GQ_LOG_RULE");
  if (rule && std::string_view(rule) == "fail") {
    engine::testing::Harness::SetLogRuleReporter([](const std::string& message) { ADD_FAILURE() << message; });
  } else {
    engine::testing::Harness::SetLogRuleReporter([](const std::string& message) {
      const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
      std::fprintf(stderr, "[log rule] %s.%s: %s\n", test ? test->test_suite_name() : "?", test ? test->name() : "?",
                   message.c_str());
    });
  }
  return RUN_ALL_TESTS();
}
