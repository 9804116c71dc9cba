/*
 * Sets up the engine's global services for one test, steps its runtime frame by frame and judges
 * the captured log at the end. The constructor replaces the log echo, check trap, preference store
 * and seed source, and the destructor undoes these once the runtime is gone. A log sink feeds
 * lines_ for reading back and warnings_ for the final rule, which compares them with expected_ and
 * hands any breach to the shared reporter.
 */
#include "engine/testing/Harness.h"

#include <cstdio>
#include <utility>

#include "engine/core/Check.h"
#include "engine/core/Random.h"
#include "engine/data/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

// One function-local static serves all harnesses; returning a reference lets SetLogRuleReporter
// swap it in place.
std::function<void(const std::string&)>& Reporter() {
  static std::function<void(const std::string&)> report = [](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
  };
  return report;
}

}  // namespace

Harness::Harness(unsigned long long seed) {
  Log::SetEcho(false);
  trapWas_ = Check::trap();
  Check::SetTrap(false);
  // Added before the runtime is made, so lines logged while it starts are captured too. The sink
  // captures this, so it must be removed before the harness's members go.
  sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (level != LogLevel::Info) warnings_.push_back({level, std::string(text)});
  });
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  Random::Seed(seed);
  // Shuffle generators draw their seeds from a counter, so shuffles repeat from run to run too.
  SeedSource::Set([next = seed]() mutable { return next++; });
  runtime_ = std::make_unique<Runtime>();
  runtime_->CreateScene("Test");
}

Harness::~Harness() {
  // The runtime goes first, while the sink and preference store are still in place, so warnings
  // logged during its teardown also count.
  runtime_.reset();
  PreferenceStore::SetCurrent(nullptr);
  SeedSource::Reset();
  Log::RemoveSink(sink_);
  Log::SetEcho(true);
  Check::SetTrap(trapWas_);

  std::vector<LogLine> unexpected = UnexpectedLog();
  if (unexpected.empty()) return;
  std::string message = "the harness logged " + std::to_string(unexpected.size()) +
                        " warning or error line(s) the test did not declare:\n";
  for (const LogLine& l : unexpected) message += std::string("  ") + ToString(l.level) + ": " + l.text + "\n";
  message +=
      "Fix the fault, or declare a line the test provokes on purpose: "
      "h.ExpectLog(engine::LogLevel::Warning, \"part of its text\") (or LogLevel::Error).";
  Reporter()(message);
}

void Harness::ExpectLog(LogLevel level, std::string text) { expected_.push_back({level, std::move(text)}); }

std::vector<LogLine> Harness::UnexpectedLog() const {
  std::vector<LogLine> out;
  for (const LogLine& l : warnings_) {
    bool declared = false;
    for (const LogLine& e : expected_) {
      // An empty declared text is found in every line, so it covers its whole level.
      if (e.level == l.level && l.text.find(e.text) != std::string::npos) declared = true;
    }
    if (!declared) out.push_back(l);
  }
  return out;
}

std::function<void(const std::string& message)> Harness::SetLogRuleReporter(
    std::function<void(const std::string& message)> report) {
  return std::exchange(Reporter(), std::move(report));
}

void Harness::UseContent(const std::filesystem::path& root) { Content::SetRoot(root); }

Scene* Harness::LoadScene(const std::string& name, bool single, int maxFrames) {
  AsyncOperation op = SceneManager::LoadSceneAsync(name, single ? LoadSceneMode::Single : LoadSceneMode::Additive);
  // The outcome of the wait is not used; the lookup by name decides what is returned.
  RunUntil([&] { return op.isDone(); }, maxFrames);
  return SceneManager::GetSceneByName(name);
}

void Harness::Step(int frames, float delta) {
  if (delta <= 0) delta = frameTime_;
  for (int i = 0; i < frames; ++i) runtime_->Step(delta);
}

void Harness::StepSeconds(float seconds, float delta) {
  if (delta <= 0) delta = frameTime_;
  // The small slack keeps rounding in the clock from costing an extra frame: from 2.0, half a
  // second gives an end of 2.499999, so two frames of 0.25 suffice.
  double end = Time::unscaledTimeAsDouble() + seconds - 1e-6;
  while (Time::unscaledTimeAsDouble() < end) runtime_->Step(delta);
}

bool Harness::RunUntil(const std::function<bool()>& done, int maxFrames, float delta) {
  if (delta <= 0) delta = frameTime_;
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    runtime_->Step(delta);
  }
  // Looks once more after the last frame, so a condition met by that frame counts. With maxFrames
  // 0 this is the only check.
  return done();
}

// The level must match exactly, so counting warnings leaves errors out. Lines removed by ClearLog
// are not counted.
int Harness::CountLog(LogLevel level, std::string_view text) const {
  int n = 0;
  for (auto& l : lines_) {
    if (l.level == level && (text.empty() || l.text.find(text) != std::string::npos)) ++n;
  }
  return n;
}

std::string Harness::LogText() const {
  std::string out;
  for (auto& l : lines_) out += std::string(ToString(l.level)) + ": " + l.text + "\n";
  return out;
}

}  // namespace engine::testing
