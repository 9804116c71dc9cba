// The harness's log rule: warnings and errors a test did not declare fail it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Log;
using engine::LogLevel;
using engine::testing::Harness;

// Runs `body` on a harness of its own and returns what the rule reported when it ended.
std::vector<std::string> Reported(const std::function<void(Harness&)>& body) {
  std::vector<std::string> reports;
  auto previous = Harness::SetLogRuleReporter([&](const std::string& m) { reports.push_back(m); });
  {
    Harness h;
    body(h);
  }
  Harness::SetLogRuleReporter(previous);
  return reports;
}

TEST(LogRule, UndeclaredWarningsAndErrorsAreReportedWithHowToDeclare) {
  auto reports = Reported([](Harness& h) {
    Log::Info("an info line is never a breach");
    Log::Warning("the first thing went wrong");
    h.ClearLog();  // does not hide the line from the rule
    Log::Error("the second thing went wrong");
  });
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("warning: the first thing went wrong"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("error: the second thing went wrong"), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0].find("info line"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("h.ExpectLog(engine::LogLevel::Warning"), std::string::npos) << reports[0];
}

TEST(LogRule, DeclaredLinesPassAndTheLevelMustMatch) {
  struct Case {
    const char* name;
    LogLevel declared;
    const char* text;
    bool reported;
  };
  const std::vector<Case> cases = {
      {"declared before", LogLevel::Warning, "no hit particle", false},
      {"part of the text", LogLevel::Warning, "hit", false},
      {"other level", LogLevel::Error, "no hit particle", true},
      {"other text", LogLevel::Warning, "no arrow", true},
  };
  for (const Case& c : cases) {
    auto reports = Reported([&](Harness& h) {
      h.ExpectLog(c.declared, c.text);
      Log::Warning("the enemy has no hit particle");
      Log::Warning("the enemy has no hit particle");  // any number of lines
    });
    EXPECT_EQ(!reports.empty(), c.reported) << c.name;
  }
  auto late = Reported([](Harness& h) {
    Log::Warning("declared after it came");
    h.ExpectLog(LogLevel::Warning, "declared after");
  });
  EXPECT_TRUE(late.empty());
}

}  // namespace
