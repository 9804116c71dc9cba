/*
 * Opens the perk popup for levels gained, holding back those that arrive while it is open. The
 * level event and the player's spawn fill the queue, Open shows one entry, and Close takes it off
 * and opens the next. _newLevelsCount includes the entry on screen, so the oldest waiting level is
 * found by counting back from _currentLevel.
 */
#include "game/Experience/Views/LevelUpPanel.h"

#include <algorithm>

#include "engine/data/TypeRegistry.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParticles.h"
#include "game/Experience/Managers/ExperienceManager.h"
#include "game/Experience/Views/LevelUpIDLabel.h"
#include "game/Perks/Managers/PerkManager.h"
#include "game/Perks/Views/PerkPickingPanel.h"
#include "game/Player/Managers/PlayerManager.h"
#include "game/Utils/MirovanExtensionMethods.h"

ENGINE_REGISTER(Game::LevelUpPanel);

namespace Game {

void LevelUpPanel::Describe(engine::Fields<LevelUpPanel> f) {
  f.Add("_levelUpPanel", &LevelUpPanel::_levelUpPanel);
  f.Add("_particleSystem", &LevelUpPanel::_particleSystem);
  f.Add("_perks", &LevelUpPanel::_perks);
  f.Add("_levelLabel", &LevelUpPanel::_levelLabel);
}

void LevelUpPanel::Awake() {
  _canvasGroup = GetComponent<engine::CanvasGroup>();
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  _subscriptions.push_back(
      ExperienceManager::ExperienceLevelChanged.Subscribe(this, &LevelUpPanel::OnExperienceLevelChanged));
  _subscriptions.push_back(PlayerManager::NewPlayerSpawned.Subscribe(this, &LevelUpPanel::OnNewPlayerSpawned));
}

void LevelUpPanel::OnEnable() { _newLevelsCount = 0; }

bool LevelUpPanel::IsOpen() const { return _canvasGroup && _canvasGroup->interactable; }

void LevelUpPanel::OnExperienceLevelChanged(int level) {
  if (level == 0) return;
  _currentLevel = level;
  ++_newLevelsCount;
  if (!IsOpen()) Open(level);
}

void LevelUpPanel::OnNewPlayerSpawned(engine::Ref<Player>) {
  if (IsOpen() || !ExperienceManager::instance || !PerkManager::instance) return;
  const int level = ExperienceManager::instance->level();
  // Level 5 with 3 perks owned leaves 2 owed, so Open gets 5 - 2 + 1 = 4, and the following Close
  // opens 5.
  const int owed = level - static_cast<int>(PerkManager::instance->perksOwned.size());
  if (owed <= 0) return;
  _currentLevel = level;
  _newLevelsCount = owed;
  Open(_currentLevel - _newLevelsCount + 1);
}

void LevelUpPanel::Open(int level) {
  // The offer is made while the group is still hidden, so an empty one leaves nothing on screen;
  // clearing the count also ends a chain of openings started by Close.
  if (_perks->ShowPerks() == 0) {
    _newLevelsCount = 0;
    return;
  }
  MirovanExtensionMethods::SetActive(*_canvasGroup, true);
  _levelLabel->SetLevel(level);
  _levelUpPanel->SetLocalScale(engine::Vector3::zero());
  engine::TransformTween::Scale(_levelUpPanel.get(), 1.0f, 1.0f).SetEase(engine::Ease::OutBack);
  if (_particleSystem) _particleSystem->Play();
}

void LevelUpPanel::Close() {
  MirovanExtensionMethods::SetActive(*_canvasGroup, false);
  --_newLevelsCount;
  if (_newLevelsCount > 0) Open(_currentLevel - _newLevelsCount + 1);
}

}  // namespace Game
