/*
 * Follows the primary pointer from a press and raises Swiped once it has moved far enough in the
 * time allowed. A press gives at most one swipe, because following stops after the report.
 */
#include "game/Input/SwipeController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/Input/InputConfig.h"
#include "game/Input/ScreenDpi.h"

ENGINE_REGISTER(Game::SwipeController);

namespace Game {

void SwipeController::Describe(engine::Fields<SwipeController> f) {
  f.Add("_inputConfig", &SwipeController::_inputConfig);
}

void SwipeController::Awake() { _dpi = ReaderDpi(); }

void SwipeController::Update() {
  const Swipe& swipe = _inputConfig->swipe;
  const float now = engine::Time::time();
  if (engine::Input::pointerPressedThisFrame()) {
    _isTouching = true;
    _startTime = now;
    _startPos = engine::Input::pointerPosition();
  } else if (engine::Input::pointerReleasedThisFrame() || now > _startTime + swipe.maxTime) {
    // This comes before the distance test, so movement that first passes the limit in the release
    // frame is not reported.
    _isTouching = false;
  }
  if (!_isTouching) return;
  const engine::Vector2 delta = engine::Input::pointerPosition() - _startPos;
  const float dt = now - _startTime;
  // With _dpi 92 and a minDistance of 0.5 the pointer must move more than 46 pixels. The dt test
  // also keeps the division below from dividing by zero.
  if (delta.magnitude() <= swipe.minDistance * _dpi || dt <= 0) return;
  const engine::Vector2 velocity = delta / dt;
  Swiped.Raise(velocity);
  _isTouching = false;
  engine::Log::Info("Swipe detected! ({:.2f}, {:.2f})", velocity.x, velocity.y);
}

}  // namespace Game
