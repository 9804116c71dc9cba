#pragma once
// Game::LevelUpPanel — the level-up popup and its queue of level-ups waiting for a perk pick.
//
// The popup is open exactly while the CanvasGroup of its own object (taken at creation) is
// interactable; it is shown and hidden with MirovanExtensionMethods::SetActive.
//
// - At creation: takes and hides the group, joins ExperienceManager::ExperienceLevelChanged and
//   PlayerManager::NewPlayerSpawned (left at destruction). When enabled: `_newLevelsCount` = 0.
// - ExperienceLevelChanged(level): level 0 (a cleared run) is ignored. Otherwise `_currentLevel` =
//   level and `_newLevelsCount` + 1; when the popup is not open, Open(level); while it is open the
//   level waits.
// - Open(level): a fresh offer (PerkPickingPanel::ShowPerks). When it shows no card (every perk is
//   owned) the popup does not open and the waiting count is dropped: there is nothing to pick.
//   Otherwise the group is shown, `_levelLabel` shows level, `_levelUpPanel` scales from 0 to 1
//   over 1 s (OutBack) and `_particleSystem` plays.
// - Close(), called by a perk card after its pick: hides the group, `_newLevelsCount` - 1, and
//   while picks still wait opens the oldest, level `_currentLevel` - `_newLevelsCount` + 1.
// - Picks that waited when the game stopped: each level above 0 earns one pick, so when the hero
//   enters gameplay (NewPlayerSpawned) with the popup closed, the picks still owed — the run's
//   level minus the owned perks — are queued again and the oldest is opened.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

namespace engine {
class CanvasGroup;
class UiParticles;
}  // namespace engine

namespace Game {

class LevelUpIDLabel;
class PerkPickingPanel;
class Player;

class LevelUpPanel : public engine::Behaviour {
 public:
  void Open(int level);
  void Close();
  bool IsOpen() const;
  int newLevelsCount() const { return _newLevelsCount; }

  static void Describe(engine::Fields<LevelUpPanel> f);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void OnExperienceLevelChanged(int level);
  void OnNewPlayerSpawned(engine::Ref<Player> player);

  engine::Ref<engine::Transform> _levelUpPanel;
  engine::Ref<engine::UiParticles> _particleSystem;
  engine::Ref<PerkPickingPanel> _perks;
  engine::Ref<LevelUpIDLabel> _levelLabel;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  int _newLevelsCount = 0;
  int _currentLevel = 0;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
