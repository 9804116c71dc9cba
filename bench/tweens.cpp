// One frame of the tween phase with 1,000 running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kFrame = 1.0f / 60.0f;

// Virtual float tweens writing into an array (endless yoyo, so they never finish).
void BM_FloatTweens(benchmark::State& state) {
  engine::Runtime runtime;
  std::vector<float> values(kTweens);
  for (int i = 0; i < kTweens; ++i) {
    engine::Tween::Float(0, 1, 1.0f + i * 0.001f, [&values, i](float v) {
      values[i] = v;
    }).SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine::TweenManager& tweens = engine::TweenManager::Get();
  for (auto _ : state) {
    tweens.Step(kFrame, kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["tweens"] = tweens.count();
}
BENCHMARK(BM_FloatTweens);

// World moves of 1,000 objects (each reads its parent chain and writes its transform).
void BM_TransformMoves(benchmark::State& state) {
  engine::Runtime runtime;
  for (int i = 0; i < kTweens; ++i) {
    engine::GameObject* o = engine::GameObject::Create("Gem");
    engine::TransformTween::Move(o->transform(), {static_cast<float>(i), 10, 0}, 2.0f)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
  }
  engine::TweenManager& tweens = engine::TweenManager::Get();
  for (auto _ : state) tweens.Step(kFrame, kFrame);
  state.counters["tweens"] = tweens.count();
}
BENCHMARK(BM_TransformMoves);

}  // namespace
