/*
 * Moves its object in a straight line towards a target, reading the config asset afresh in every
 * Update, so that a value edited in memory acts from the next update on.
 */
#include "game/ConfigEditor/ConfigEditorTestBall.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/ConfigEditor/TestConfig.h"

ENGINE_REGISTER(Game::ConfigEditorTestBall);

namespace Game {

void ConfigEditorTestBall::Describe(engine::Fields<ConfigEditorTestBall> f) {
  f.Add("testConfig", &ConfigEditorTestBall::testConfig);
  f.Add("_targetPosition", &ConfigEditorTestBall::_targetPosition);
}

void ConfigEditorTestBall::Update() {
  const TestConfig& config = *testConfig;
  if (!config.enableMove) return;
  const engine::Vector3 position = transform()->position();
  const engine::Vector3 toTarget = config.targetPosition - position;
  const float distance = toTarget.magnitude();
  // This return also keeps the division by `distance` below away from zero.
  if (distance < 0.1f) return;
  engine::Runtime::Get().KeepAwake("test ball");
  // At moveSpeed 2 and a frame of 0.02 s the step is 0.04 units.
  const float step = std::min(static_cast<float>(config.moveSpeed) * engine::Time::deltaTime(), distance);
  transform()->SetPosition(position + toTarget * (step / distance));
}

}  // namespace Game
