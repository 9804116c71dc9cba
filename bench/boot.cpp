// Booting the shipped game headless from its first scene (the loader) until the loader has handed
// over and unloaded itself, the main menu drawn behind it: frames of 1/60 s stepped as fast as the
// CPU allows, as tools and tests run. Reports the wall time of the boot and its frames (most of
// them are the loader's half-second fade).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Project.h"
#include "engine/scene/SceneManager.h"

namespace {

void HeadlessBootToMenu(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Content::SetRoot(GQ_CONTENT_DIR);
  long long frames = 0;
  for (auto _ : state) {
    engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    engine::HeadlessBackend backend;
    {
      engine::Runtime runtime;
      backend.Open({});
      engine::RenderSystem::Get().SetBackend(&backend);
      const std::string first = engine::Project::Current().firstScene();
      bool booted = false;
      engine::Subscription gone = engine::SceneManager::sceneUnloaded().Subscribe(
          [&](const std::string& name) { booted = booted || name == first; });
      engine::SceneManager::LoadSceneAsync(first);
      for (frames = 0; !booted && frames < 600; ++frames) runtime.Step(1.0f / 60);
      if (!booted) state.SkipWithError("the loader never unloaded");
      engine::RenderSystem::Get().SetBackend(nullptr);
    }
    engine::PreferenceStore::SetCurrent(nullptr);
  }
  state.counters["frames"] = static_cast<double>(frames);
}

}  // namespace

BENCHMARK(HeadlessBootToMenu)->Unit(benchmark::kMillisecond);
