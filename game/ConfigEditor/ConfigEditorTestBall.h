#pragma once
// Game::ConfigEditorTestBall — moves by TestConfig so that edits in the config editor show.
//
// Every frame, while `testConfig.enableMove` is set and the ball is 0.1 world units or more from
// `targetPosition`, it moves toward the target by `moveSpeed` x frame time, never past it (the
// last step ends on the target, so the ball comes to rest instead of swinging around it).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"

namespace Game {

class TestConfig;

class ConfigEditorTestBall : public engine::Behaviour {
 public:
  engine::Ref<TestConfig> testConfig;

  static void Describe(engine::Fields<ConfigEditorTestBall> f);

 protected:
  void Update() override;

 private:
  engine::Vector3 _targetPosition;  // not read
};

}  // namespace Game
