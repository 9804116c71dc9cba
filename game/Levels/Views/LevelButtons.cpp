/*
 * Turns clicks on level buttons into calls to the level, game state and result managers.
 * LevelButton::Awake makes the one subscription, and a click then passes through Clicked to the
 * subclass's OnClick. The handlers dereference the managers' instances, so those must exist by the
 * first click.
 */
#include "game/Levels/Views/LevelButtons.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/FinishLevelController.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"

ENGINE_REGISTER(Game::NextLevelButton);
ENGINE_REGISTER(Game::RestartLevelButton);
ENGINE_REGISTER(Game::DebugChangeLevelButton);
ENGINE_REGISTER(Game::TestFinishLevelButton);

namespace Game {

void LevelButton::Awake() {
  _button = GetComponent<engine::Button>();
  _clicked = _button->onClick.Subscribe(this, &LevelButton::Clicked);
}

void NextLevelButton::OnClick() {
  LevelManager& levels = *LevelManager::instance;
  if (_win)
    levels.NextLevel(GameState::MainMenu);
  else
    levels.StartCoroutine(levels.Restart(GameState::MainMenu), "Restart");
  // Does not wait for the Restart coroutine to end.
  if (MainPanel* main = MenuManager::GetPanel<MainPanel>()) main->SetEnabled(true, true);
}

void RestartLevelButton::OnClick() {
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Failure);
  LevelManager& levels = *LevelManager::instance;
  levels.StartCoroutine(levels.Restart(GameState::Gameplay), "Restart");
}

void DebugChangeLevelButton::OnClick() {
  LevelManager& levels = *LevelManager::instance;
  // With id 0 and offset -3 the sum is -3 and is raised to 0; id 4 with offset 1 loads 5.
  levels.LoadLevelNumber(std::max(levels.GetAbsoluteLevelID() + levelNumberOffset, 0));
}

void TestFinishLevelButton::OnClick() {
  if (_win)
    FinishLevelController::instance->Win();
  else
    FinishLevelController::instance->Fail();
}

}  // namespace Game
