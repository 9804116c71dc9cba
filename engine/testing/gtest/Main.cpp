// The main of every test executable: Google Test, with the harness's log rule (see
// engine/testing/Harness.h): a warning or an error that a test's harness logged and the test did
// not declare fails the running test, listing the lines.
//
// The content root starts where ctest runs the tests (GQ_TESTS_CONTENT_ROOT, the build's test
// folder, which holds no content), so a test that names no content of its own reads none from
// wherever the executable is started, not the working directory's "content" folder.
#include <gtest/gtest.h>

#include "engine/data/Content.h"
#include "engine/testing/Harness.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef GQ_TESTS_CONTENT_ROOT
  engine::Content::SetRoot(GQ_TESTS_CONTENT_ROOT);
#endif
  engine::testing::Harness::SetLogRuleReporter([](const std::string& message) { ADD_FAILURE() << message; });
  return RUN_ALL_TESTS();
}
