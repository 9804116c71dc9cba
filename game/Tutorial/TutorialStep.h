#pragma once
// Game::TutorialStep — the base of every step of a level tutorial. A step does its work when its
// object is activated and leaves its notifications when deactivated; it asks for the next step of
// its own tutorial (set by LevelTutorial::Init when the tutorial collects it) through Advance().
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Game {

class LevelTutorial;

class TutorialStep : public engine::Behaviour {
 public:
  engine::Ref<LevelTutorial> tutorial;

 protected:
  // NextTutorialStep of the step's own tutorial (nothing when it has none or it is gone).
  void Advance();
};

}  // namespace Game
