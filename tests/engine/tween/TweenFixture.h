#pragma once
// Shared by the tween tests: a headless runtime with a manual clock, an object to tween, a probe
// component holding one value of each tweenable type, and a trace of callback names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

struct Probe : engine::Component {
  float f = 0;
  int i = 0;
  engine::Vector2 v2;
  engine::Vector3 v3;
  engine::Color c{0, 0, 0, 0};
  engine::Quaternion q;

  engine::Tween TweenF(float end, float duration) {
    return engine::Tween::To<float>(
        this, [this] { return f; }, [this](float v) { f = v; }, end, duration);
  }
};

class TweenTest : public ::testing::Test {
 protected:
  engine::testing::Harness harness;
  engine::GameObject* box = harness.Create("Box");
  Probe* probe = box->AddComponent<Probe>();
  std::vector<std::string> trace;

  void Step(float seconds) { harness.Step(1, seconds); }
  // A callback that appends `name` to the trace.
  std::function<void()> Note(std::string name) {
    return [this, name] { trace.push_back(name); };
  }
  using Trace = std::vector<std::string>;
};
