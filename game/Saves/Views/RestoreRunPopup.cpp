/*
 * Decides at creation whether a saved run is worth offering, then turns the player's answer into
 * either a resumed game or a cleared save and a restarted level. The static restoreChoice flag is
 * shared with other screens, so both answers lower it before doing anything else.
 */
#include "game/Saves/Views/RestoreRunPopup.h"

#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Menu/Managers/MenuManager.h"
#include "game/Menu/Views/GamePanel.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Saves/Managers/SaveRunController.h"
#include "game/Utils/DataManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::RestoreRunPopup);

namespace Game {

void RestoreRunPopup::Describe(engine::Fields<RestoreRunPopup> f) {
  f.Add("_canvasGroup", &RestoreRunPopup::_canvasGroup);
  f.Add("_resumeButton", &RestoreRunPopup::_resumeButton);
  f.Add("_cancelButton", &RestoreRunPopup::_cancelButton);
}

void RestoreRunPopup::Awake() {
  // A run still on day 0, a fresh start stored as -1 and a missing key all give false, so the
  // offer needs at least day 1.
  restoreChoice = DataManager::GetInt(SaveKeys::runDay, 0) > 0;
  MirovanExtensionMethods::SetActive(*_canvasGroup, restoreChoice);
  _resumeClicked = _resumeButton->onClick.Subscribe(this, &RestoreRunPopup::OnResumeButton);
  _cancelClicked = _cancelButton->onClick.Subscribe(this, &RestoreRunPopup::OnCancelButton);
}

void RestoreRunPopup::OnResumeButton() {
  // Lowered before the state change, so code reacting to Gameplay already sees the choice as made.
  restoreChoice = false;
  if (GamePanel* panel = MenuManager::GetPanel<GamePanel>()) panel->SetEnabled(true, true);
  GameStateManager::instance->ChangeState(GameState::Gameplay);
  Hide();
}

void RestoreRunPopup::OnCancelButton() {
  restoreChoice = false;
  // The save is cleared before the restart; in the other order the restarting level could still
  // read the old run_Day.
  SaveRunController::instance->ClearRunSave();
  LevelManager::instance->RestartLevel(GameState::MainMenu);
  Hide();
}

void RestoreRunPopup::Hide() { MirovanExtensionMethods::SetActive(*_canvasGroup, false); }

}  // namespace Game
