/*
 * Turns a change to Combat mode into a request to advance.
 */
#include "game/Tutorial/TutorialSteps/WaitForCombatTutorialStep.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameMode/Managers/GameModeManager.h"

ENGINE_REGISTER(Game::TutorialSteps::WaitForCombatTutorialStep);

namespace Game::TutorialSteps {

void WaitForCombatTutorialStep::Awake() {
  // The mode is not tested on activation, so a fight already running does not count; the step
  // waits for the next announcement.
  ListenWhileEnabled(GameModeManager::GameModeChanged, &WaitForCombatTutorialStep::OnGameModeChanged);
}

void WaitForCombatTutorialStep::OnGameModeChanged(GameMode mode) {
  if (mode == GameMode::Combat) Advance();
}

}  // namespace Game::TutorialSteps
