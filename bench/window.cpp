// What the window costs on two screens of the shipped game, drawn in a real 540 x 960 window by
// the window's own loop (engine/backend/loop/WindowLoop.h) in real time. Needs a display; run it
// under a virtual X server:
//   xvfb-run -a -s "-screen 0 1080x1920x24" build/default/bench/bench_window
// - IdleFight: a fight waiting for a link, from the moment it asks until its idle hint starts;
// - MainMenu/<renderer>: the main menu with its scrolling world for 5 s, drawn by SDL's software
//   renderer or the first hardware one (under Xvfb: OpenGL drawn by a software GL stack).
// Each reports the CPU time of the whole process (every thread) as a share of one core over those
// seconds and per frame, the frames run and presented per second, and why the loop stayed awake;
// a screen that comes to rest also reports the frames until the loop first slept (settle_frames)
// and, from then on, its CPU share and the frames it presented (still_cpu_percent, still_presents). The game is
// played to each screen first, with the end-to-end player's pointer events, at full speed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <string>

#include "engine/backend/loop/WindowLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Find.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/Harness.h"
#include "game/Input/Managers/IdleHintGemsController.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs the window loop until `done` or `maxSeconds`, and reports what it cost.
void Measure(benchmark::State& state, engine::testing::Harness& h, engine::SdlBackend& window,
             const std::function<bool()>& done, double maxSeconds) {
  engine::WindowLoop loop(h.runtime(), window, 60);
  std::map<std::string, int> reasons;
  long long frames = 0;
  const long long presents = window.presentCount();
  const double cpu = ProcessCpuSeconds();
  const Clock::time_point start = Clock::now();
  double seconds = 0;
  // From the first time the loop sleeps on: what the screen costs once it stands still.
  long long settleFrames = -1, stillPresents = 0;
  double stillCpu = 0, stillStart = 0;
  while (!done() && seconds < maxSeconds) {
    loop.Frame();
    ++frames;
    const engine::FrameDemand demand = h.runtime().frameDemand();
    if (demand.nextFrame) ++reasons[demand.reason];
    if (!demand.nextFrame && settleFrames < 0) {
      settleFrames = frames;
      stillPresents = window.presentCount();
      stillCpu = ProcessCpuSeconds();
      stillStart = std::chrono::duration<double>(Clock::now() - start).count();
    }
    loop.Wait();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  if (settleFrames >= 0 && seconds > stillStart) {
    state.counters["settle_frames"] = static_cast<double>(settleFrames);
    state.counters["still_cpu_percent"] = 100.0 * (ProcessCpuSeconds() - stillCpu) / (seconds - stillStart);
    state.counters["still_presents"] = static_cast<double>(window.presentCount() - stillPresents);
  }
  state.counters["seconds"] = seconds;
  const double cpuSeconds = ProcessCpuSeconds() - cpu;
  state.counters["cpu_percent"] = 100.0 * cpuSeconds / seconds;
  state.counters["cpu_ms_per_frame"] = frames ? 1000.0 * cpuSeconds / static_cast<double>(frames) : 0.0;
  state.counters["frames_per_s"] = static_cast<double>(frames) / seconds;
  state.counters["presents_per_s"] = static_cast<double>(window.presentCount() - presents) / seconds;
  std::string label;
  for (auto& [why, n] : reasons) label += (label.empty() ? "awake: " : ", ") + why + " " + std::to_string(n);
  state.SetLabel(label.empty() ? "asleep throughout" : label);
}

// Opens the window and boots the shipped game to its main menu.
bool Open(benchmark::State& state, engine::testing::Harness& h, engine::SdlBackend& window) {
  if (!window.Open(engine::BackendOptions{})) {
    state.SkipWithError("no window (run under xvfb-run)");
    return false;
  }
  engine::RenderSystem::Get().SetBackend(&window);
  if (!e2e::BootToMainMenu(h)) {
    state.SkipWithError("the game did not boot to its main menu");
    return false;
  }
  return true;
}

void IdleFight(benchmark::State& state) {
  for (auto _ : state) {
    engine::testing::Harness h;
    engine::SdlBackend window(engine::SdlBackend::Mode::Window);
    if (!Open(state, h, window)) return;
    if (!e2e::StartFight(h)) {
      state.SkipWithError("the fight did not start");
      return;
    }
    auto* hint = engine::FindFirstObjectByType<Game::IdleHintGemsController>();
    Measure(
        state, h, window, [hint] { return hint && hint->isHinting(); }, 20);
    engine::RenderSystem::Get().SetBackend(nullptr);
  }
}

void MainMenu(benchmark::State& state, engine::SdlBackend::Renderer renderer) {
  for (auto _ : state) {
    engine::testing::Harness h;
    engine::SdlBackend window(engine::SdlBackend::Mode::Window, renderer);
    if (!Open(state, h, window)) return;
    Measure(
        state, h, window, [] { return false; }, 5);
    engine::RenderSystem::Get().SetBackend(nullptr);
  }
}

}  // namespace

BENCHMARK(IdleFight)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MainMenu, Accelerated, engine::SdlBackend::Renderer::Accelerated)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MainMenu, Software, engine::SdlBackend::Renderer::Software)->Iterations(1)->Unit(benchmark::kSecond);
