#pragma once
// Game::TutorialJump — takes a player whose level tutorial is not done from start-up straight
// into gameplay.
//
// At its first frame it starts Jump, which first waits until the boot is over: the level manager
// has loaded its first level and the state is MainMenu again (the level load sets it after
// loading), so the jump always comes after that and is never undone by it. Then, unless it has
// jumped before: when a live LevelTutorial::current exists and is not completed, the state
// becomes Gameplay (the tutorial hears it and activates its first step) and GamePanel is shown
// exclusively. Without a tutorial, or with a completed one, the player stays in the main menu.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

namespace Game {

class TutorialJump : public engine::Behaviour {
 public:
  static void Describe(engine::Fields<TutorialJump>) {}

  bool jumped() const { return _jumped; }

 protected:
  void Start() override;

 private:
  engine::Routine Jump();
  static bool BootOver();

  bool _jumped = false;
};

}  // namespace Game
