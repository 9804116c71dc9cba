// ENGINE_CHECK: a failed check logs one located error line and returns; under the harness it never
// traps, so the soft failure can be tested.
#include <gtest/gtest.h>

#include "engine/core/Check.h"
#include "engine/testing/Harness.h"

namespace {

int Half(int n) {
  ENGINE_CHECK_V(n % 2 == 0, -1, "Half: {} is odd", n);
  return n / 2;
}

void Count(int* counter) {
  ENGINE_CHECK(counter != nullptr, "Count: no counter");
  ++*counter;
}

TEST(Check, FailureLogsTheConditionAndPlaceAndReturns) {
  engine::testing::Harness h;
  h.ExpectLog(engine::LogLevel::Error, "check '");
  EXPECT_EQ(Half(8), 4);
  EXPECT_EQ(h.errors(), 0);
  EXPECT_EQ(Half(7), -1);
  Count(nullptr);
  ASSERT_EQ(h.errors(), 2) << h.LogText();
  EXPECT_EQ(h.errors("tests/engine/core/CheckTest.cpp:"), 2) << h.LogText();
  EXPECT_EQ(h.errors("check 'n % 2 == 0' failed: Half: 7 is odd"), 1) << h.LogText();
  EXPECT_EQ(h.errors("check 'counter != nullptr' failed: Count: no counter"), 1) << h.LogText();
}

}  // namespace
