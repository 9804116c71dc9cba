#include "game/Tutorial/TutorialSteps/WaitForCombatTutorialStep.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameMode/Managers/GameModeManager.h"

ENGINE_REGISTER(Game::TutorialSteps::WaitForCombatTutorialStep);

namespace Game::TutorialSteps {

void WaitForCombatTutorialStep::OnEnable() {
  GameModeManager::GameModeChanged.Join(this, &WaitForCombatTutorialStep::OnGameModeChanged);
}

void WaitForCombatTutorialStep::OnDisable() {
  GameModeManager::GameModeChanged.Leave(this, &WaitForCombatTutorialStep::OnGameModeChanged);
}

void WaitForCombatTutorialStep::OnGameModeChanged(GameMode mode) {
  if (mode == GameMode::Combat) Advance();
}

}  // namespace Game::TutorialSteps
