// Core figures: an event raise to many listeners, many routines resumed in one frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"

namespace {

class Listener : public engine::Behaviour {
 public:
  int sum = 0;
  void OnValue(int v) { sum += v; }
};

void RaiseToListeners(benchmark::State& state) {
  engine::Runtime runtime;
  engine::Event<int> changed;
  for (int i = 0; i < state.range(0); ++i) {
    auto* l = engine::GameObject::Create("listener")->AddComponent<Listener>();
    changed.Join(l, &Listener::OnValue);
  }
  for (auto _ : state) changed.Raise(1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(RaiseToListeners)->Arg(100);

engine::Routine EveryFrame() {
  for (;;) co_await engine::NextFrame{};
}

// Whole frames of a scene holding one object whose 1,000 routines each wait a frame.
void ResumeRoutinesInAFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::Runtime runtime;
  auto* host = engine::GameObject::Create("host")->AddComponent<Listener>();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(EveryFrame());
  for (auto _ : state) runtime.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ResumeRoutinesInAFrame)->Arg(1000);

}  // namespace
