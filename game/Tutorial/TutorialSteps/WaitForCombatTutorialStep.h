#pragma once
// Game::TutorialSteps::WaitForCombatTutorialStep — waits, while active, for the game mode to
// change to Combat (GameModeManager::GameModeChanged), then asks for the next step.
#include "engine/data/Fields.h"
#include "game/GameMode/GameMode.h"
#include "game/Tutorial/TutorialStep.h"

namespace Game::TutorialSteps {

class WaitForCombatTutorialStep : public TutorialStep {
 public:
  static void Describe(engine::Fields<WaitForCombatTutorialStep>) {}

 protected:
  void Awake() override;

 private:
  void OnGameModeChanged(GameMode mode);
};

}  // namespace Game::TutorialSteps
