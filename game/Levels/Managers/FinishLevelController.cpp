/*
 * Decides at the end of a turn, and after a day's effects, whether the campaign level is over, and
 * carries out the win or the loss. The handlers run the lose and win tests and call Fail, Win or
 * the queue's NextStep. Win and Fail follow the same path: save progress, change the game state
 * and result, show a panel with the reward, then play the feedback.
 */
#include "game/Levels/Managers/FinishLevelController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Chapters/Managers/DayEventEffectController.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/LevelEnd.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/FailPanel.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Menu/Views/WinPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Turn/Managers/TurnQueue.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::FinishLevelController);

namespace Game {

void FinishLevelController::OnAwake() {
  ListenWhileEnabled(TurnQueue::TurnStepChanged, &FinishLevelController::OnTurnStepChanged);
  ListenWhileEnabled(DayEventEffectController::DayEffectsResolved, &FinishLevelController::OnDayEffectsResolved);
  SetStatus(Status::Ready);
}

void FinishLevelController::OnDayEffectsResolved() {
  // Tested at once, without waiting for the next FinishLevelCheck. The queue is not advanced from
  // here.
  if (LoseConditionsMet()) Fail();
}

void FinishLevelController::OnTurnStepChanged(TurnStep step) {
  if (step != TurnStep::FinishLevelCheck || ArenaModeManager::instance->IsArenaMode()) return;
  // The lose test goes first, so a hero who falls together with the last enemy on the last day
  // loses the level.
  if (LoseConditionsMet()) {
    Fail();
  } else if (WinConditionsMet()) {
    Win();
  } else {
    // Reached only when the level goes on. Win and Fail do not advance the queue, so it stays at
    // this step after them.
    TurnQueue::instance->NextStep();
  }
}

bool FinishLevelController::LoseConditionsMet() const {
  return HeroDefeated(fmt::format("FinishLevelController on '{}'", name()));
}

bool FinishLevelController::WinConditionsMet() const {
  if (!ChapterManager::instance) {
    engine::Log::Warning("FinishLevelController on '{}': there is no chapter manager to test for victory", name());
    return false;
  }
  ChapterConfig* chapter = ChapterManager::instance->CurrentChapter();
  if (!chapter) return false;
  // With 5 days, day numbers 0 to 4 end the test here; from 5 on the wave decides.
  if (ChapterManager::instance->dayNumber() < static_cast<int>(chapter->days.size())) return false;
  return WaveDefeated();
}

void FinishLevelController::ShowResult(LevelResultPanel* panel) {
  // GetPanel's result is passed in unchecked, so a missing panel ends here and the rest of Win or
  // Fail still runs.
  if (!panel) return;
  panel->SetEnabled(true, true);
  panel->RewardPlayer(CurrencyManager::instance->GetDefaultRunAmount());
}

void FinishLevelController::Win() {
  // Only the saved value moves on; LevelManager keeps its own id until NextLevel is called. From
  // absolute id 4 both arrive at 5, so the level is not counted twice.
  DataManager::SetInt(SaveKeys::currentLevel, LevelManager::instance->GetAbsoluteLevelID() + 1);
  DataManager::SetInt(SaveKeys::longestDaySurvived, 0);
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Success);
  if (MenuManager::instance) ShowResult(MenuManager::GetPanel<WinPanel>());
  PlayLevelEndFeedback(true, fmt::format("FinishLevelController on '{}'", name()));
}

void FinishLevelController::Fail() {
  const int day = ChapterManager::instance ? ChapterManager::instance->dayNumber() : 0;
  // Keeps the best day: a stored 3 becomes 5 on day 5, but a stored 5 stays on day 3. Without a
  // chapter manager day is 0, which cannot beat the default of 0.
  if (DataManager::GetInt(SaveKeys::longestDaySurvived, 0) < day)
    DataManager::SetInt(SaveKeys::longestDaySurvived, day);
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Failure);
  if (MenuManager::instance) ShowResult(MenuManager::GetPanel<FailPanel>());
  PlayLevelEndFeedback(false, fmt::format("FinishLevelController on '{}'", name()));
  // The menu behind the fail panel opens on the evolution tab, where the loss can be made good.
  if (MenuManager::instance) {
    if (MainPanel* menu = MenuManager::GetPanel<MainPanel>()) menu->OnEvolutionButtonClicked();
  }
}

}  // namespace Game
