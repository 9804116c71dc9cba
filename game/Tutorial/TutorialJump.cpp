/*
 * Runs one coroutine that waits for the boot to end and then, if the level's tutorial is still
 * open, moves the game into gameplay and shows its panel.
 */
#include "game/Tutorial/TutorialJump.h"

#include "engine/data/TypeRegistry.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Tutorial/LevelTutorial.h"

ENGINE_REGISTER(Game::TutorialJump);

namespace Game {

void TutorialJump::Start() { StartCoroutine(Jump(), "TutorialJump.Jump"); }

bool TutorialJump::BootOver() {
  // The instance tests come first because the later operands dereference them.
  return GameStateManager::instance && LevelManager::instance && LevelManager::instance->GetCurrentLevelConfig() &&
         !LevelManager::instance->IsLoading() && GameStateManager::instance->currentGameState() == GameState::MainMenu;
}

engine::Routine TutorialJump::Jump() {
  co_await engine::WaitUntil(&TutorialJump::BootOver);
  // Read only after the wait: the tutorial lives in its level and sets `current` in its own Awake.
  if (_jumped || !LevelTutorial::current || LevelTutorial::current->IsTutorialCompleted()) co_return;
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  if (GamePanel* panel = MenuManager::GetPanel<GamePanel>()) panel->SetEnabled(true, true);
  _jumped = true;
}

}  // namespace Game
