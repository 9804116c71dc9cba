#pragma once
// Game::SwipeController — reports fast pointer movements as a velocity in pixels per second.
//
// A plain component: it never registers as a manager instance, so several may run at once.
// At creation `_dpi` is the screen's density (at least 92). Every frame, first the press test:
// a press of the primary pointer button starts following (`_startTime`, `_startPos`); a release,
// or a press older than `swipe.maxTime`, stops it. Then, while following: once the pointer has
// moved more than `swipe.minDistance` inches from the press, `Swiped` is raised with the
// movement over the time since the press, following stops, and "Swipe detected! (x, y)" is
// logged with two decimals. A movement seen in the frame of the press itself (no time has
// passed) is not reported: there is no velocity to give.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "engine/data/Fields.h"

namespace Game {

class InputConfig;

class SwipeController : public engine::Behaviour {
 public:
  static inline engine::Event<engine::Vector2> Swiped;

  static void Describe(engine::Fields<SwipeController> f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<InputConfig> _inputConfig;
  float _dpi = 92;
  float _startTime = 0;
  engine::Vector2 _startPos;
  bool _isTouching = false;
};

}  // namespace Game
