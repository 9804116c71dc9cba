// The shipped game played by the e2e scripted player (tests/e2e/FightPlayer.h), from a fresh
// profile booted to the main menu into the campaign's first fight:
// - BM_HeadlessFightTurns: turns per second of whole fights headless (no window, nothing drawn),
//   in the harness's fast mode and, for comparison, with 60 Hz frames, and a frame's cost;
// - BM_FightFrameSoftware: the frames (update and render) of the campaign's first fights and the
//   map days between them, drawn by SDL's software renderer at 540 x 960 with 60 Hz frames:
//   median, 99th percentile and slowest frame in microseconds;
// - BM_Memory: the process's resident memory before the game starts, in the main menu and in a
//   fight, drawn at 540 x 960 by the software renderer, in MiB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "tests/e2e/FightPlayer.h"
#include "tests/e2e/ShippedGame.h"

namespace {

using engine::testing::Harness;

double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * 4096.0 / (1024.0 * 1024.0);
}

// A harness drawing into an offscreen 540 x 960 software surface.
struct DrawnHarness {
  Harness h;
  engine::SdlBackend backend{engine::SdlBackend::Mode::Offscreen};
  bool open = backend.Open({});
  DrawnHarness() { engine::RenderSystem::Get().SetBackend(&backend); }
  ~DrawnHarness() { engine::RenderSystem::Get().SetBackend(nullptr); }
};

void HeadlessFightTurns(benchmark::State& state, float frame) {
  engine::Log::SetEcho(false);
  long long turns = 0, frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Harness h;
      if (!e2e::BootToMainMenu(h)) {
        state.SkipWithError("the game did not boot");
        break;
      }
      h.SetFrameTime(frame);
      if (!e2e::StartFight(h)) {
        state.SkipWithError("no first fight");
        break;
      }
      const long long frame0 = engine::Time::frameCount();
      state.ResumeTiming();
      for (int turn = 0; turn < 60 && !e2e::FightOver(); ++turn, ++turns) {
        if (!e2e::PlayTurn(h)) break;
      }
      state.PauseTiming();
      frames += engine::Time::frameCount() - frame0;
    }
    state.ResumeTiming();
  }
  state.counters["turns_per_s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
  state.counters["frames_per_turn"] = turns > 0 ? static_cast<double>(frames) / static_cast<double>(turns) : 0;
  // The timed seconds over the frames: what a frame costs, the scripted player's moves included.
  state.counters["s_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HeadlessFightTurns(benchmark::State& state) { HeadlessFightTurns(state, Harness::kFastFrame); }
void BM_HeadlessFightTurns60Hz(benchmark::State& state) { HeadlessFightTurns(state, Harness::kFrame); }

void BM_FightFrameSoftware(benchmark::State& state) {
  engine::Log::SetEcho(false);
  DrawnHarness d;
  if (!d.open || !e2e::BootToMainMenu(d.h) || !e2e::StartFight(d.h)) {
    state.SkipWithError("the game did not reach a fight");
    return;
  }
  using Clock = std::chrono::steady_clock;
  std::vector<double> micros;
  Clock::time_point start;
  const int begin = d.h.runtime().AddHook(engine::FramePhase::Input, [&] { start = Clock::now(); });
  const int end = d.h.runtime().AddHook(engine::FramePhase::Render, [&] {
    micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  });
  for (auto _ : state) {
    // The campaign's first fights, turn by turn, until the scripted player has no next fight.
    for (int fight = 0; fight < 3; ++fight) {
      if (fight > 0 && !e2e::ToNextFight(d.h)) break;
      for (int turn = 0; turn < 60 && !e2e::FightOver(); ++turn) {
        if (!e2e::PlayTurn(d.h)) break;
      }
    }
  }
  d.h.runtime().RemoveHook(begin);
  d.h.runtime().RemoveHook(end);
  std::sort(micros.begin(), micros.end());
  if (micros.empty()) return;
  state.counters["frames"] = static_cast<double>(micros.size());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  state.counters["max_us"] = micros.back();
}

void BM_Memory(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) {
    state.counters["rss_start_mib"] = ResidentMiB();
    DrawnHarness d;
    if (!d.open || !e2e::BootToMainMenu(d.h)) {
      state.SkipWithError("the game did not boot");
      return;
    }
    d.h.StepSeconds(3);
    state.counters["rss_menu_mib"] = ResidentMiB();
    if (!e2e::StartFight(d.h)) {
      state.SkipWithError("no first fight");
      return;
    }
    for (int turn = 0; turn < 3 && !e2e::FightOver(); ++turn) e2e::PlayTurn(d.h);
    state.counters["rss_fight_mib"] = ResidentMiB();
  }
}

}  // namespace

BENCHMARK(BM_HeadlessFightTurns)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HeadlessFightTurns60Hz)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FightFrameSoftware)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);
