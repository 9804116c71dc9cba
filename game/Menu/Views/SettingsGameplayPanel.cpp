/*
 * Adds two buttons to the shared settings window: a press outside, which reuses the base's close
 * handler, and leaving the run. Leaving records the day, ends the run as a failure, drops its
 * coins, then reloads the level and returns to the main panel.
 */
#include "game/Menu/Views/SettingsGameplayPanel.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/ArenaMode/Managers/ArenaModeManager.h"
#include "game/Chapters/Managers/ChapterManager.h"
#include "game/Currency/Managers/CurrencyManager.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/MainPanel.h"
#include "game/Menu/Views/SettingsPanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

// SettingsPanel is defined entirely in its header, so its registration sits here.
ENGINE_REGISTER(Game::SettingsPanel);
ENGINE_REGISTER(Game::SettingsGameplayPanel);

namespace Game {

void SettingsGameplayPanel::Describe(engine::Fields<SettingsGameplayPanel> f) {
  SettingsPanelBase::Describe(f);
  f.Add("_outsideButton", &SettingsGameplayPanel::_outsideButton);
  f.Add("_leaveButton", &SettingsGameplayPanel::_leaveButton);
}

void SettingsGameplayPanel::Awake() {
  SettingsPanelBase::Awake();
  ListenWhileEnabled(_outsideButton->onClick, &SettingsGameplayPanel::OnCloseButtonClicked);
  ListenWhileEnabled(_leaveButton->onClick, &SettingsGameplayPanel::OnLeaveButtonClicked);
}

void SettingsGameplayPanel::OnLeaveButtonClicked() {
  const int day = ChapterManager::instance ? ChapterManager::instance->dayNumber() : -1;
  // With a stored 7, day 9 is written and day 7 is not. A missing manager gives -1, which never
  // exceeds the default 0.
  if (DataManager::GetInt(SaveKeys::longestDaySurvived, 0) < day)
    DataManager::SetInt(SaveKeys::longestDaySurvived, day);
  GameStateManager::instance->ChangeState(GameState::GameOver);
  GameStateManager::instance->ChangeGameResult(GameResult::Failure);
  ArenaModeManager::instance->SetIsArenaMode(false);
  CurrencyManager::instance->ClearRunCurrency();
  LevelManager& levels = *LevelManager::instance;
  // The coroutine belongs to the level manager, so the load does not hang on this panel, which is
  // hidden next.
  levels.StartCoroutine(levels.LoadLevel(levels.GetLoopedLevelID(), GameState::MainMenu), "LoadLevel");
  if (MainPanel* main = MenuManager::GetPanel<MainPanel>()) main->SetEnabled(true, true);
}

}  // namespace Game
