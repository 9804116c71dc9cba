#pragma once
// Game::PlayerStatsManager — the hero's three combat stats: maximum health, damage and defence.
// Each is the selected hero's base value (PlayableCharactersManager::CurrentCharacter) plus a
// permanent bonus (bought in the evolution tree, kept across runs) plus a run bonus (cleared when
// the run ends). The six bonuses belong to the player, not to a hero: selecting another hero
// keeps them and changes only the base values under them. No bonus and no total is clamped;
// any of them may be 0 or negative, and readers cope.
//
// Getters read the selected hero afresh on every call; with no hero selected (or no roster
// manager) they fail with engine::MissingReference.
//
// Changes and their notifications (each carries the new full total, run bonus included):
// - UpgradeX(permanent, bonus) adds `bonus` unchanged to X's permanent or run bonus, raises
//   XUpdated, then (permanent only) XPermanentlyUpgraded, then saves all six bonuses.
// - ClearRun() sets the three run bonuses to 0, raises RunCleared, then MaxHealthUpdated,
//   DamageUpdated and DefenceUpdated in that order (also when nothing changed), then saves.
//   RunCleared tells holders of temporary run bonuses that theirs are gone with the rest.
// - A hero selection (PlayableCharacterChanged) raises the same three with the new hero's totals
//   and saves nothing.
// Notifications run before the save: a listener that upgrades again (a nested upgrade) saves
// first, and the outer save then writes the values as they are, so nothing is lost. Sums that
// would leave the int range saturate at its ends.
//
// Saved under the int keys "stats_MaxHealthRun", "stats_MaxHealthPermanent", "stats_DamageRun",
// "stats_DamagePermanent", "stats_DefenceRun", "stats_DefencePermanent" (written in this order).
//
// Creation step: loads the six bonuses (default 0, no notification), becomes Ready, then joins
// PlayableCharacterChanged until it is destroyed. Create it after PlayableCharactersManager.
// A saved bonus beyond +-kMaxSavedBonus (far above anything the game hands out) is clamped to it
// with a warning naming the key: a damaged or edited save cannot push the fight's numbers to the
// ends of the int range.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "game/PlayableCharacters/Config/PlayableCharacter.h"
#include "game/Utils/Singleton.h"

namespace Game {

class PlayerStatsManager : public Singleton<PlayerStatsManager> {
 public:
  static constexpr int kMaxSavedBonus = 1'000'000;

  static inline engine::Event<int> MaxHealthUpdated;
  static inline engine::Event<int> DamageUpdated;
  static inline engine::Event<int> DefenceUpdated;
  static inline engine::Event<int> MaxHealthPermanentlyUpgraded;
  static inline engine::Event<int> DamagePermanentlyUpgraded;
  static inline engine::Event<int> DefencePermanentlyUpgraded;
  static inline engine::Event<> RunCleared;

  int maxHealthRunBonus() const { return _maxHealthRunBonus; }
  int maxHealthPermanentBonus() const { return _maxHealthPermanentBonus; }
  int damageRunBonus() const { return _damageRunBonus; }
  int damagePermanentBonus() const { return _damagePermanentBonus; }
  int defenceRunBonus() const { return _defenceRunBonus; }
  int defencePermanentBonus() const { return _defencePermanentBonus; }

  // Base + permanent + run.
  int GetMaxHealth() const;
  int GetDamage() const;
  int GetDefence() const;
  // Base + permanent: what fractional run bonuses are computed from, so they never compound.
  int GetPermanentHealth() const;
  int GetPermanentDamage() const;
  int GetPermanentDefence() const;

  void UpgradeMaxHealth(bool permanent, int bonus);
  void UpgradeDamage(bool permanent, int bonus);
  void UpgradeDefence(bool permanent, int bonus);
  void ClearRun();

 protected:
  void OnAwake() override;

 private:
  using Getter = int (PlayerStatsManager::*)() const;
  void Upgrade(int& permanentBonus, int& runBonus, bool permanent, int bonus, engine::Event<int>& updated,
               engine::Event<int>& permanentlyUpgraded, Getter total);
  void Save() const;
  void OnPlayableCharacterChanged(const PlayableCharacter& character);
  // The selected hero; throws engine::MissingReference when there is none.
  const PlayableCharacter& Hero() const;

  int _maxHealthRunBonus = 0;
  int _maxHealthPermanentBonus = 0;
  int _damageRunBonus = 0;
  int _damagePermanentBonus = 0;
  int _defenceRunBonus = 0;
  int _defencePermanentBonus = 0;
  std::vector<engine::Subscription> _subscriptions;  // left when this behaviour goes
};

}  // namespace Game
