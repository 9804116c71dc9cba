/*
 * Works out a menu button's look from the campaign level and the feature's saved key, and stores
 * no locked flag of its own. Being enabled and entering MainMenu both lead to Refresh, which
 * computes the state anew and hands it to SwitchState. SwitchState is public, so another class can
 * impose a different look, but only until the next Refresh.
 */
#include "game/UnlockableFeatures/Views/UnlockableFeatureButton.h"

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/GameState/Managers/GameStateManager.h"
#include "game/Levels/Managers/LevelManager.h"
#include "game/Saves/Config/SaveKeys.h"
#include "game/Utils/DataManager.h"

ENGINE_REGISTER(Game::UnlockableFeatureButton);

namespace Game {

void UnlockableFeatureButton::Describe(engine::Fields<UnlockableFeatureButton> f) {
  f.Add("_chapterID", &UnlockableFeatureButton::_chapterID);
  f.Add("_featureID", &UnlockableFeatureButton::_featureID);
  f.Add("_lockedGroup", &UnlockableFeatureButton::_lockedGroup);
  f.Add("_unlockedGroup", &UnlockableFeatureButton::_unlockedGroup);
}

void UnlockableFeatureButton::Awake() {
  _button = GetComponentInChildren<engine::Button>(true);
  ListenWhileEnabled(GameStateManager::GameStateChanged, &UnlockableFeatureButton::OnGameStateChanged);
}

void UnlockableFeatureButton::OnEnable() { Refresh(); }

std::string UnlockableFeatureButton::Key() const { return SaveKeys::UnlockableFeatureKey(_featureID); }

bool UnlockableFeatureButton::UnlockSeen() const { return DataManager::GetInt(Key(), 0) == 1; }

void UnlockableFeatureButton::Refresh() {
  // With _chapterID 2, level 1 gives locked, level 2 gives unlocked only once the key is 1, and
  // level 3 gives unlocked without the key being read.
  const int level = LevelManager::instance->GetAbsoluteLevelID();
  SwitchState(level > _chapterID || (level == _chapterID && UnlockSeen()));
}

void UnlockableFeatureButton::SwitchState(bool unlocked) {
  // Both groups are optional, but the button is not: Awake must have found one before this runs.
  if (_lockedGroup) _lockedGroup->SetActive(!unlocked);
  if (_unlockedGroup) _unlockedGroup->SetActive(unlocked);
  _button->interactable = unlocked;
}

void UnlockableFeatureButton::OnGameStateChanged(GameState cur, GameState) {
  if (cur == GameState::MainMenu) Refresh();
}

}  // namespace Game
