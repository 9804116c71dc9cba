// One frame of the engine demo scene (update and render), headless (draw list built, nothing
// drawn) and through SDL's software renderer into an offscreen surface. Besides the mean time per
// frame, each run reports the median and 99th percentile of its frames as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneFile.h"

namespace {

void DemoFrame(benchmark::State& state, bool software) {
  engine::Log::SetEcho(false);
  engine::Content::SetRoot(GQ_CONTENT_DIR);
  std::unique_ptr<engine::Backend> backend;
  if (software)
    backend = std::make_unique<engine::SdlBackend>(engine::SdlBackend::Mode::Offscreen);
  else
    backend = std::make_unique<engine::HeadlessBackend>();
  {
    engine::Runtime runtime;
    if (!backend->Open({})) {
      state.SkipWithError("backend did not open");
      return;
    }
    engine::RenderSystem::Get().SetBackend(backend.get());
    engine::Scene* scene = runtime.CreateScene("EngineDemo");
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    if (!engine::ReadSceneFile("EngineDemo", roots)) {
      state.SkipWithError("EngineDemo scene did not load");
      return;
    }
    for (auto& root : roots) engine::GameObject::Place(std::move(root), nullptr, scene);
    for (int i = 0; i < 30; ++i) runtime.Step(1.0f / 60);  // warm caches: textures, glyphs, particles

    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      runtime.Step(1.0f / 60);
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
      state.counters["median_us"] = micros[micros.size() / 2];
      state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
    state.counters["commands"] = static_cast<double>(engine::RenderSystem::Get().drawList().size());
    engine::RenderSystem::Get().SetBackend(nullptr);
  }
  backend->Close();
  engine::Log::SetEcho(true);
}

void BM_DemoFrameHeadless(benchmark::State& state) { DemoFrame(state, false); }
void BM_DemoFrameSdlSoftware(benchmark::State& state) { DemoFrame(state, true); }

}  // namespace

BENCHMARK(BM_DemoFrameHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DemoFrameSdlSoftware)->Unit(benchmark::kMicrosecond);
