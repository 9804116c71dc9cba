#include "engine/testing/Harness.h"

#include "engine/core/Random.h"
#include "engine/data/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {

Harness::Harness(unsigned long long seed) {
  Log::SetEcho(false);
  sink_ = Log::AddSink([this](LogLevel level, std::string_view text) { lines_.push_back({level, std::string(text)}); });
  PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  Random::Seed(seed);
  // Shuffle generators draw their seeds from a counter, so shuffles repeat from run to run too.
  SeedSource::Set([next = seed]() mutable { return next++; });
  runtime_ = std::make_unique<Runtime>();
  runtime_->CreateScene("Test");
}

Harness::~Harness() {
  runtime_.reset();
  PreferenceStore::SetCurrent(nullptr);
  SeedSource::Reset();
  Log::RemoveSink(sink_);
  Log::SetEcho(true);
}

void Harness::UseContent(const std::filesystem::path& root) { Content::SetRoot(root); }

Scene* Harness::LoadScene(const std::string& name, bool single, int maxFrames) {
  AsyncOperation op = SceneManager::LoadSceneAsync(name, single ? LoadSceneMode::Single : LoadSceneMode::Additive);
  RunUntil([&] { return op.isDone(); }, maxFrames);
  return SceneManager::GetSceneByName(name);
}

void Harness::Step(int frames, float delta) {
  for (int i = 0; i < frames; ++i) runtime_->Step(delta);
}

void Harness::StepSeconds(float seconds, float delta) {
  double end = Time::unscaledTimeAsDouble() + seconds - 1e-6;
  while (Time::unscaledTimeAsDouble() < end) runtime_->Step(delta);
}

bool Harness::RunUntil(const std::function<bool()>& done, int maxFrames, float delta) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    runtime_->Step(delta);
  }
  return done();
}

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
